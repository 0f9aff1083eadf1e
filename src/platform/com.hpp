// The COM-like services of the platform layer: class identifiers, the creation service, the general
// collection object, pictures and the system registry.
//
// These stand in for what the operating system gives an in-process COM server. They live in the
// platform library (libtarvelo_platform), which the component and its host both link, so that a host
// and a component loaded with dlopen see one creation service and one registry, as two modules of one
// process see one COM runtime.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ref.hpp"
#include "platform/variant.hpp"

namespace tarvelo::platform {

// A 128-bit class, interface or type library identifier.
struct Guid {
  std::uint32_t data1 = 0;
  std::uint16_t data2 = 0;
  std::uint16_t data3 = 0;
  std::array<std::uint8_t, 8> data4{};

  // Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (both braces or none; hex digits of either case);
  // nullopt when malformed.
  static std::optional<Guid> Parse(std::string_view text);
  // Compile-time form for literal identifiers; a malformed literal does not compile.
  static constexpr Guid Literal(std::string_view text);
  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case, as the registry writes it.
  std::string ToString() const;
  // The 16 bytes in the platform's memory layout (data1..data3 little-endian, then data4).
  std::array<std::uint8_t, 16> Bytes() const;

  friend constexpr auto operator<=>(const Guid&, const Guid&) = default;
};

namespace detail {
constexpr int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw "not a hex digit";  // not a constant expression: a bad literal fails to compile
}
constexpr std::uint64_t Hex(std::string_view s) {
  std::uint64_t v = 0;
  for (char c : s) v = v * 16 + static_cast<std::uint64_t>(HexDigit(c));
  return v;
}
}  // namespace detail

constexpr Guid Guid::Literal(std::string_view t) {
  if (!t.empty() && t.front() == '{') t = t.substr(1, t.size() - 2);
  if (t.size() != 36 || t[8] != '-' || t[13] != '-' || t[18] != '-' || t[23] != '-') {
    throw "malformed identifier";
  }
  Guid g;
  g.data1 = static_cast<std::uint32_t>(detail::Hex(t.substr(0, 8)));
  g.data2 = static_cast<std::uint16_t>(detail::Hex(t.substr(9, 4)));
  g.data3 = static_cast<std::uint16_t>(detail::Hex(t.substr(14, 4)));
  g.data4[0] = static_cast<std::uint8_t>(detail::Hex(t.substr(19, 2)));
  g.data4[1] = static_cast<std::uint8_t>(detail::Hex(t.substr(21, 2)));
  for (int i = 0; i < 6; ++i) {
    g.data4[2 + i] = static_cast<std::uint8_t>(detail::Hex(t.substr(24 + 2 * i, 2)));
  }
  return g;
}

// ---- Creation service ---------------------------------------------------------------------------
// The host registers a factory per class identifier; the component creates host objects by class
// identifier, as it would with CoCreateInstance. An unregistered identifier raises
// REGDB_E_CLASSNOTREG; an object that lacks the asked interface raises E_NOINTERFACE.
//
// The table is process-wide and guarded by a mutex; the services may be called from any thread.
// RegisterClass replaces an earlier factory of the same identifier; an empty factory raises
// E_INVALIDARG. UnregisterClass of an identifier that is not registered does nothing. CreateObject
// calls the factory outside the lock (a factory may create further objects), passes on whatever the
// factory raises, and raises CLASS_E_CLASSNOTAVAILABLE when the factory returns a null object.

using ObjectFactory = std::function<Ref<IUnknown>()>;

void RegisterClass(const Guid& clsid, ObjectFactory factory);
void UnregisterClass(const Guid& clsid);
Ref<IUnknown> CreateObject(const Guid& clsid);

template <class T>
Ref<T> CreateInstance(const Guid& clsid) {
  Ref<T> typed = QueryInterface<T>(CreateObject(clsid));
  if (!typed) throw HostError(E_NOINTERFACE, "CreateInstance", "the created object lacks the interface");
  return typed;
}

// ---- General ordered collection with optional string keys ----------------------------------------
// Positions count from 1, as in the platform's own collection object. Keys are optional (an empty key
// is no key); like the platform's collection, keys compare without regard to ASCII case, and adding a
// key that is already present raises E_INVALIDARG. A collection is not guarded for use from several
// threads at once (apartment rules).
class ICollection : public virtual IUnknown {
 public:
  ~ICollection() override;
  virtual void Add(const Variant& item, const std::string& key = {}) = 0;
  virtual std::int32_t Count() = 0;
  virtual Variant Item(std::int32_t position) = 0;      // 1-based; raises DISP_E_BADINDEX
  virtual Variant ItemByKey(const std::string& key) = 0;  // raises E_INVALIDARG when absent
  virtual std::string Key(std::int32_t position) = 0;  // "" for an item added without key
  virtual void Remove(std::int32_t position) = 0;
};
Ref<ICollection> NewCollection();

// ---- Pictures ------------------------------------------------------------------------------------
class IPicture : public virtual IUnknown {
 public:
  ~IPicture() override;
  virtual std::int32_t Width() = 0;
  virtual std::int32_t Height() = 0;
  virtual std::int32_t BitsPerPixel() = 0;
  // Rows from top to bottom, each pixel three bytes red, green, blue.
  virtual std::vector<std::uint8_t> Pixels() = 0;
};
// A 24-bit picture; raises E_INVALIDARG for a negative size or when rgb does not hold exactly
// width * height * 3 bytes.
Ref<IPicture> NewPicture(std::int32_t width, std::int32_t height, std::vector<std::uint8_t> rgb);

// ---- System registry -----------------------------------------------------------------------------
// In memory; a host may persist it with Save and Load. Keys are paths separated by '\', compared as
// written; the value name "" is the key's default value. A key exists while it or a key below it holds
// a value (SetValue creates it and its parents, DeleteTree removes it). Process-wide, guarded by a mutex.
//
// File format of Save and Load: text lines ending in '\n'. The first line is "TARVELO-REGISTRY 1";
// then, for each key in sorted order, "K <key>" followed by one "V <name>=<data>" line per value. In
// keys, names and data every byte outside '!'..'~', and every '%' and '=', is written as %XX (two
// upper-case hex digits), so any bytes round-trip. Save writes a temporary file beside the target and
// renames it over the target; it returns false when it cannot write. Load replaces the whole content
// with the file's and returns true; when the file cannot be read or is malformed it returns false and
// leaves the content unchanged.
namespace registry {
void SetValue(const std::string& key, const std::string& name, const std::string& data);
std::optional<std::string> GetValue(const std::string& key, const std::string& name = {});
bool KeyExists(const std::string& key);
// Removes the key, its values and every key below it.
void DeleteTree(const std::string& key);
// Every key path that holds at least one value, sorted.
std::vector<std::string> Keys();
// Whole content as key -> (value name -> data).
std::map<std::string, std::map<std::string, std::string>> Snapshot();
void Clear();
bool Save(const std::string& file);
bool Load(const std::string& file);
}  // namespace registry

// ---- Module path ---------------------------------------------------------------------------------
// Full path (symbolic links resolved) of the shared library or program file that contains
// `address_in_module`; "" when the address lies in no loaded module.
std::string ModuleFileOf(const void* address_in_module);

}  // namespace tarvelo::platform
