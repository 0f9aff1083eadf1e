// The procedures of a family of variables that share one attributes and one validity routine and
// differ only in a constant description (name, the line assignment read, ...): one procedure pair per
// description, and the table rows that offer them, in the order of the family's table.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

#include "frame/procedures.hpp"

namespace tarvelo::display {

// kTable: a constant array of descriptions, each with a `name`; kAttrs(kernel, model, obj, description)
// and kValidity(kernel, obj, description): the family's routines.
template <const auto& kTable, auto kAttrs, auto kValidity>
struct FamilyProcedures {
  template <std::size_t I>
  static platform::Ref<host::IHartVariable> Attrs(frame::KernelArg kernel, frame::ModelArg model,
                                                  platform::Ref<host::IHartVariable>& obj) {
    return kAttrs(kernel, model, obj, kTable[I]);
  }
  template <std::size_t I>
  static platform::Ref<host::IHartVariable> Validity(frame::KernelArg kernel, frame::ModelArg,
                                                     platform::Ref<host::IHartVariable>& obj) {
    return kValidity(kernel, obj, kTable[I]);
  }

  template <std::size_t I>
  static constexpr frame::VariableProcedures Row() {
    return {kTable[I].name, Attrs<I>, Validity<I>};
  }
  static constexpr auto kRows = frame::FamilyRows<FamilyProcedures, std::size(kTable)>();
};

}  // namespace tarvelo::display
