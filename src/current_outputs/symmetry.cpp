/*
 * Builds the measuring mode of the three current outputs, whose SYMMETRY choice is offered only
 * when the output's scale values allow it. Output 1 decides inline from its 4 mA and 20 mA values.
 * Outputs 2 and 3 get a pre-edit method that runs the shared symmetry test over their own scale
 * values and leaves the result in a host flag, which the choice list then reads. For outputs 2 and
 * 3 the method must therefore run before the list is evaluated. Each flag, method and SymmetryTest
 * entry must carry the same output number.
 */
#include "current_outputs/symmetry.hpp"

#include <string>

#include "frame/enumerations.hpp"
#include "frame/methods.hpp"
#include "frame/symmetry_test.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::current_outputs {

using namespace frame;  // the attribute vocabulary

namespace {

// Output 1 tests its range inline, on the values as the host holds them; outputs 2 and 3 offer
// SYMMETRY on the flag their pre-edit method leaves.
bool SymmetryOffered(KernelArg k, int n) {
  if (n == 1) {
    // Both ends on the same side of zero, with zero counting on either side: 0 and 50 offers
    // SYMMETRY, -10 and 10 does not.
    return Any({All({Le(k, "CURROUTPASSIGNEDVAL04MA1", 0), Le(k, "CURROUTPASSIGNEDVAL20MA1", 0)}),
                All({Ge(k, "CURROUTPASSIGNEDVAL04MA1", 0), Ge(k, "CURROUTPASSIGNEDVAL20MA1", 0)})});
  }
  // For n = 2 this reads is_Curr2Symmetry and offers SYMMETRY only while the flag equals 1.
  return Eq(k, ItemOf("is_Curr", n) + "Symmetry", 1);
}

Ref<IHartVariable> MeasuringMode(KernelArg k, ModelArg model, Ref<IHartVariable>& obj, int n) {
  ValidWhileAssigned(k, obj, n);
  SetClasses(k, model, obj, {2});
  SetLabel(obj, "|en|MEASURING MODE|de|MESSMODUS|fr|MODE MESURE|it|MODO MISURA");
  LockDependentHandling(k, model, obj);
  if (n != 1) {
    // Method names use the IsCurr prefix and flags use is_Curr; for output 2 the method is
    // IsCurr2Symmetry, defined below.
    const std::string method = ItemOf("IsCurr", n) + "Symmetry";
    PreEditActions(obj, {method});
  }
  // STANDARD and PULSATING FLOW are always listed; the When entry adds SYMMETRY between them only
  // while the test holds.
  EnumeratedType(obj, 1,
                 {Entry(0, "|en|STANDARD|de|STANDARD|fr|STANDARD|it|STANDARD"),
                  When([&] { return SymmetryOffered(k, n); },
                       {Entry(1, "|en|SYMMETRY|de|SYMMETRIE|fr|SYMETRIQUE|it|SIMMETRICO")}),
                  Entry(2, "|en|PULSATING FLOW|de|PULS.DURCHFLUSS|fr|DEBIT PULSE|it|PORTATA PULSANTE")});
  return obj;
}

// A local flag of the host: neither validity nor handling is ours to set, and its label comes before
// its class flags.
Ref<IHartVariable> SymmetryFlag(KernelArg k, ModelArg model, Ref<IHartVariable>& obj, int n) {
  SetLabel(obj, "|en|" + ItemOf("is_Curr", n) + "Symmetry");
  // Class 12, unlike the class 2 of the measuring modes.
  SetClasses(k, model, obj, {12});
  UnsignedType(obj);
  return obj;
}

bool CurrentOutput2Assigned(const Ref<IHartMethodServices>& services) {
  // Reads the assignment through the method services; any non-zero value counts as assigned.
  return services->IntegerValue("CURROUTPASSIGN2") != 0;
}
bool CurrentOutput3Assigned(const Ref<IHartMethodServices>& services) {
  return services->IntegerValue("CURROUTPASSIGN3") != 0;
}

// No presence test of their own: an absent output runs the same steps.
constexpr SymmetryTest kCurrentOutput2{"is_Curr2Symmetry", nullptr, CurrentOutput2Assigned,
                                       "CURROUTPASSIGNEDVAL04MA2", "CURROUTPASSIGNEDVAL20MA2"};
// Same layout as output 2: flag name, no presence test, assignment test, then the 4 mA and 20 mA
// variables.
constexpr SymmetryTest kCurrentOutput3{"is_Curr3Symmetry", nullptr, CurrentOutput3Assigned,
                                       "CURROUTPASSIGNEDVAL04MA3", "CURROUTPASSIGNEDVAL20MA3"};

}  // namespace

Ref<IHartVariable> ComputeVarAttrs_CURROUTPMEASURINGMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return MeasuringMode(kernel, model, obj, 1);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPMEASURINGMODE1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 1);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPMEASURINGMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return MeasuringMode(kernel, model, obj, 2);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPMEASURINGMODE2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 2);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPMEASURINGMODE3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return MeasuringMode(kernel, model, obj, 3);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPMEASURINGMODE3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 3);
}

Ref<IHartVariable> ComputeVarAttrs_is_Curr2Symmetry(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return SymmetryFlag(kernel, model, obj, 2);
}
// No validity rule is applied; the object is returned as received.
Ref<IHartVariable> ComputeVarValidity_is_Curr2Symmetry(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }

Ref<IHartVariable> ComputeVarAttrs_is_Curr3Symmetry(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return SymmetryFlag(kernel, model, obj, 3);
}
Ref<IHartVariable> ComputeVarValidity_is_Curr3Symmetry(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }

void ExecuteMethodBody_IsCurr2Symmetry(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                   bool& in_abort) {
  // The whole body is the shared test, driven by output 2's entry.
  RunSymmetryTest(kCurrentOutput2, kernel, model, name, obj, in_abort);
}
Ref<IHartMethod> ComputeMethodAttrs_IsCurr2Symmetry(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  obj->put_Label("IsCurr2Symmetry");
  // Method class 8. The label is put directly and equals the name used in the pre-edit action of
  // output 2's measuring mode.
  SetMethodClass(kernel, model, obj, 8);
  return obj;
}
Ref<IHartMethod> ComputeMethodValidity_IsCurr2Symmetry(KernelArg, ModelArg, Ref<IHartMethod>& obj) { return obj; }

void ExecuteMethodBody_IsCurr3Symmetry(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                   bool& in_abort) {
  RunSymmetryTest(kCurrentOutput3, kernel, model, name, obj, in_abort);
}
Ref<IHartMethod> ComputeMethodAttrs_IsCurr3Symmetry(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  obj->put_Label("IsCurr3Symmetry");
  SetMethodClass(kernel, model, obj, 8);
  return obj;
}
Ref<IHartMethod> ComputeMethodValidity_IsCurr3Symmetry(KernelArg, ModelArg, Ref<IHartMethod>& obj) { return obj; }

}  // namespace tarvelo::current_outputs
