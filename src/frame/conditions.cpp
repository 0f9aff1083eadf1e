/*
 * Turns condition terms into kernel reads. Each comparison builds a variable reference, asks the
 * kernel for the live variable, and compares its value with the constant under the platform's
 * Variant rules. The access-state tests and the I/O slot tests are built from these comparisons,
 * combined with All and Any.
 */
#include "frame/conditions.hpp"

#include "platform/com.hpp"

namespace tarvelo::frame {

// Init gives the new reference its name and item kind before it is returned. The name is copied
// into a std::string because Init takes one.
Ref<host::IHartReference> NewReference(std::string_view name, std::int32_t kind) {
  auto ref = platform::CreateInstance<host::IHartReference>(host::clsid::Reference);
  ref->Init(std::string(name), kind);
  return ref;
}

// The reference carries the variable kind, so `name` is looked up as a variable.
Ref<IHartVariable> LiveVariable(KernelArg kernel, std::string_view name) {
  return kernel->Variable(NewReference(name, host::kItemVariable));
}

// Every call goes through LiveVariable, so two calls for one name are two separate reads.
Variant ValueOf(KernelArg kernel, std::string_view name) { return LiveVariable(kernel, name)->get_Value(); }

// Each comparison reads once and compares with c.value, which Constant already made a 16-bit
// integer, a 32-bit integer or a double. For example, Eq(k, name, 70000) compares with a 32-bit
// 70000.
bool Eq(KernelArg kernel, std::string_view name, Constant c) { return platform::Equal(ValueOf(kernel, name), c.value); }
bool Ne(KernelArg kernel, std::string_view name, Constant c) {
  return platform::NotEqual(ValueOf(kernel, name), c.value);
}
bool Gt(KernelArg kernel, std::string_view name, Constant c) {
  return platform::Greater(ValueOf(kernel, name), c.value);
}
bool Ge(KernelArg kernel, std::string_view name, Constant c) {
  return platform::GreaterEqual(ValueOf(kernel, name), c.value);
}
bool Le(KernelArg kernel, std::string_view name, Constant c) {
  return platform::LessEqual(ValueOf(kernel, name), c.value);
}
bool Lt(KernelArg kernel, std::string_view name, Constant c) { return platform::Less(ValueOf(kernel, name), c.value); }

// Any positive state counts as unlocked, for example 1, 2 or 3; 0 or a negative value counts as
// locked.
bool Unlocked(KernelArg kernel) { return Gt(kernel, "HMISTATELOCKING", 0); }
bool ServiceAccess(KernelArg kernel) { return Eq(kernel, "HMISTATELOCKING", 2); }
bool AdministratorAccess(KernelArg kernel) { return Eq(kernel, "HMISTATELOCKING", 3); }

namespace {
constexpr std::string_view kSlot2 = "HWBLOCKTABLEENTRY2";
constexpr std::string_view kSlot3 = "HWBLOCKTABLEENTRY3";
constexpr std::string_view kSlot4 = "HWBLOCKTABLEENTRY4";
constexpr int kPulseFrequencyModule = 68;
constexpr int kRelayModule = 72;
constexpr int kStatusInputModule = 76;
constexpr int kCurrentOutputModule = 96;
}  // namespace

// The terms are evaluated before Any runs, so slot 3 is read even when slot 2 already holds 96.
bool HasCurrentOutput2(KernelArg k) {
  return Any({Eq(k, kSlot2, kCurrentOutputModule), Eq(k, kSlot3, kCurrentOutputModule)});
}
bool HasCurrentOutput3(KernelArg k) {
  return All({Eq(k, kSlot2, kCurrentOutputModule), Eq(k, kSlot3, kCurrentOutputModule)});
}
bool HasPulseFreqOutput1(KernelArg k) {
  return Any({Eq(k, kSlot2, kPulseFrequencyModule), Eq(k, kSlot3, kPulseFrequencyModule)});
}
bool HasPulseFreqOutput2(KernelArg k) {
  return All({Eq(k, kSlot2, kPulseFrequencyModule), Eq(k, kSlot3, kPulseFrequencyModule)});
}
bool HasRelayOutput1(KernelArg k) {
  return Any({Eq(k, kSlot2, kRelayModule), Eq(k, kSlot3, kRelayModule), Eq(k, kSlot4, kRelayModule)});
}
bool HasRelayOutput2(KernelArg k) {
  // Each pair reads its slots afresh: six reads in all. For example, slots 2 and 4 holding 72 with
  // slot 3 at 68 fail the first two pairs and pass the third.
  return Any({All({Eq(k, kSlot2, kRelayModule), Eq(k, kSlot3, kRelayModule)}),
              All({Eq(k, kSlot3, kRelayModule), Eq(k, kSlot4, kRelayModule)}),
              All({Eq(k, kSlot2, kRelayModule), Eq(k, kSlot4, kRelayModule)})});
}
bool HasStatusInput(KernelArg k) { return Eq(k, kSlot4, kStatusInputModule); }

bool SlotHoldsModule(KernelArg k, int slot) {
  // The range check comes before any read, so an invalid slot such as 1 or 5 raises without
  // reading anything.
  if (slot < 2 || slot > 4) {
    throw platform::HostError(platform::E_INVALIDARG, "SlotHoldsModule", "I/O slots 2 to 4 hold modules");
  }
  // After the check, a slot that is neither 2 nor 3 can only be 4.
  const std::string_view name = slot == 2 ? kSlot2 : slot == 3 ? kSlot3 : kSlot4;
  // A slot holding 255 fails all four comparisons and gives false.
  return Any({Eq(k, name, kCurrentOutputModule), Eq(k, name, kPulseFrequencyModule), Eq(k, name, kRelayModule),
              Eq(k, name, kStatusInputModule)});
}

}  // namespace tarvelo::frame
