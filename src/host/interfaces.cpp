// Out-of-line destructors of the host interfaces and of the platform's collection and picture
// interfaces.
//
// Defining each interface's destructor (its key function) here makes its vtable and typeinfo live once,
// in the shared platform library. A host and a component loaded with dlopen then agree on the identity
// of every interface type, so dynamic_cast (QueryInterface) works across the module boundary.
#include "host/components.hpp"
#include "host/hart.hpp"
#include "platform/com.hpp"

namespace tarvelo::platform {

ICollection::~ICollection() = default;
IPicture::~IPicture() = default;

}  // namespace tarvelo::platform

namespace tarvelo::host {

// host/hart.hpp
IHartReference::~IHartReference() = default;
IHartReferenceList::~IHartReferenceList() = default;
IHartItem::~IHartItem() = default;
IHartItemRegistry::~IHartItemRegistry() = default;
IHartErrorLog::~IHartErrorLog() = default;
IHartClassSet::~IHartClassSet() = default;
IHartMethodClassSet::~IHartMethodClassSet() = default;
IHartEnumValue::~IHartEnumValue() = default;
IHartOutputClass::~IHartOutputClass() = default;
IHartOutputClassList::~IHartOutputClassList() = default;
IHartStatusClassSet::~IHartStatusClassSet() = default;
IHartBitEnumValue::~IHartBitEnumValue() = default;
IHartValueList::~IHartValueList() = default;
IHartVarType::~IHartVarType() = default;
IHartVariable::~IHartVariable() = default;
IHartMenuItem::~IHartMenuItem() = default;
IHartMenuItemList::~IHartMenuItemList() = default;
IHartMenu::~IHartMenu() = default;
IHartDataItem::~IHartDataItem() = default;
IHartDataItemList::~IHartDataItemList() = default;
IHartTransaction::~IHartTransaction() = default;
IHartTransactionList::~IHartTransactionList() = default;
IHartResponseCode::~IHartResponseCode() = default;
IHartResponseCodeList::~IHartResponseCodeList() = default;
IHartCommand::~IHartCommand() = default;
IHartMethod::~IHartMethod() = default;
IHartMethodLocal::~IHartMethodLocal() = default;
IHartMethodContext::~IHartMethodContext() = default;
IHartMethodServices::~IHartMethodServices() = default;
IHartRelationSide::~IHartRelationSide() = default;
IHartRefreshRelation::~IHartRefreshRelation() = default;
IHartMember::~IHartMember() = default;
IHartMemberList::~IHartMemberList() = default;
IHartCollection::~IHartCollection() = default;
IHartElement::~IHartElement() = default;
IHartElementList::~IHartElementList() = default;
IHartItemArray::~IHartItemArray() = default;
IHartKernel::~IHartKernel() = default;
IHartComponentModel::~IHartComponentModel() = default;

// host/components.hpp
IKernelInformation::~IKernelInformation() = default;
IDDDataModel::~IDDDataModel() = default;

}  // namespace tarvelo::host
