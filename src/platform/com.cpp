// The COM-like services of the platform layer. See com.hpp.
#include "platform/com.hpp"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <utility>

namespace tarvelo::platform {

// ---- Guid ----------------------------------------------------------------------------------------

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseHex(std::string_view s, std::uint64_t& out) {
  std::uint64_t v = 0;
  for (char c : s) {
    int d = HexValue(c);
    if (d < 0) return false;
    v = v * 16 + static_cast<std::uint64_t>(d);
  }
  out = v;
  return true;
}

}  // namespace

// Accepts the identifier with both braces or with none; a lone opening or closing brace gives
// nullopt. After the braces are stripped the text must be exactly 36 characters with dashes at
// offsets 8, 13, 18 and 23, and each group must be all hex digits of either case.
std::optional<Guid> Guid::Parse(std::string_view t) {
  if (!t.empty() && t.front() == '{') {
    if (t.size() < 2 || t.back() != '}') return std::nullopt;
    // For "{...}" this drops the first and last character. "{}" becomes an empty view and then
    // fails the length check.
    t = t.substr(1, t.size() - 2);
  } else if (!t.empty() && t.back() == '}') {
    return std::nullopt;
  }
  if (t.size() != 36 || t[8] != '-' || t[13] != '-' || t[18] != '-' || t[23] != '-') return std::nullopt;
  Guid g;
  std::uint64_t v = 0;
  if (!ParseHex(t.substr(0, 8), v)) return std::nullopt;
  g.data1 = static_cast<std::uint32_t>(v);
  if (!ParseHex(t.substr(9, 4), v)) return std::nullopt;
  g.data2 = static_cast<std::uint16_t>(v);
  if (!ParseHex(t.substr(14, 4), v)) return std::nullopt;
  g.data3 = static_cast<std::uint16_t>(v);
  // The fourth group, at offsets 19..22, fills data4[0] and data4[1].
  for (int i = 0; i < 2; ++i) {
    if (!ParseHex(t.substr(19 + 2 * static_cast<std::size_t>(i), 2), v)) return std::nullopt;
    g.data4[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v);
  }
  // The last group, at offsets 24..35, fills data4[2] to data4[7], two hex digits per byte.
  for (int i = 0; i < 6; ++i) {
    if (!ParseHex(t.substr(24 + 2 * static_cast<std::size_t>(i), 2), v)) return std::nullopt;
    g.data4[2 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v);
  }
  return g;
}

std::string Guid::ToString() const {
  // The output is 2 braces, 32 hex digits and 4 dashes, which is 38 characters plus the
  // terminating NUL, so 40 bytes suffice.
  char text[40];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", data1,
                static_cast<unsigned>(data2), static_cast<unsigned>(data3), data4[0], data4[1], data4[2], data4[3],
                data4[4], data4[5], data4[6], data4[7]);
  return text;
}

// Each field is stored low byte first. For example, data1 = 0x12345678 gives b[0..3] = 78 56 34
// 12. The data4 bytes are copied in order.
std::array<std::uint8_t, 16> Guid::Bytes() const {
  std::array<std::uint8_t, 16> b{};
  for (int i = 0; i < 4; ++i) b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(data1 >> (8 * i));
  for (int i = 0; i < 2; ++i) b[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(data2 >> (8 * i));
  for (int i = 0; i < 2; ++i) b[6 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(data3 >> (8 * i));
  for (std::size_t i = 0; i < 8; ++i) b[8 + i] = data4[i];
  return b;
}

// ---- Creation service ----------------------------------------------------------------------------

namespace {

struct ClassTable {
  std::mutex mutex;
  std::map<Guid, ObjectFactory> factories;
};

// One table per process, created on first use and never destroyed, so that registrations made or
// revoked from static destructors of other modules stay safe.
ClassTable& Classes() {
  // The table is deliberately leaked through a heap pointer, so its destructor never runs at
  // process exit.
  static ClassTable* const table = new ClassTable();
  return *table;
}

}  // namespace

void RegisterClass(const Guid& clsid, ObjectFactory factory) {
  if (!factory) throw HostError(E_INVALIDARG, "RegisterClass", "no factory given for class " + clsid.ToString());
  ClassTable& table = Classes();
  // Declared before the lock_guard, so it is destroyed after the lock is released. The replaced
  // factory's destructor then runs without holding the mutex.
  ObjectFactory previous;  // destroyed outside the lock
  std::lock_guard<std::mutex> lock(table.mutex);
  // This inserts a default-constructed factory when the identifier is new. For a duplicate
  // identifier, the old factory is moved out and replaced, so the last registration wins.
  auto [it, inserted] = table.factories.try_emplace(clsid);
  if (!inserted) previous = std::move(it->second);
  it->second = std::move(factory);
}

void UnregisterClass(const Guid& clsid) {
  ClassTable& table = Classes();
  // The moved-out factory outlives the inner block, so its destructor runs after the mutex is
  // unlocked.
  ObjectFactory removed;  // destroyed outside the lock
  {
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.factories.find(clsid);
    // Unregistering an identifier that is not registered is a silent no-op.
    if (it == table.factories.end()) return;
    removed = std::move(it->second);
    table.factories.erase(it);
  }
}

Ref<IUnknown> CreateObject(const Guid& clsid) {
  ClassTable& table = Classes();
  ObjectFactory factory;
  {
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.factories.find(clsid);
    // The factory is copied under the lock. A concurrent UnregisterClass or RegisterClass can then
    // not destroy the copy while it runs below.
    if (it != table.factories.end()) factory = it->second;
  }
  if (!factory) {
    throw HostError(REGDB_E_CLASSNOTREG, "CreateObject", "class " + clsid.ToString() + " is not registered");
  }
  // Called outside the lock: a factory may create further objects.
  Ref<IUnknown> object = factory();
  if (!object) {
    throw HostError(CLASS_E_CLASSNOTAVAILABLE, "CreateObject",
                    "the factory of class " + clsid.ToString() + " supplied no object");
  }
  return object;
}

// ---- Collection ----------------------------------------------------------------------------------

namespace {

// Only ASCII A-Z are folded. Other bytes, including non-ASCII letters, compare exactly, so "Key"
// and "KEY" match but accented variants do not.
std::string FoldCase(const std::string& key) {
  std::string folded = key;
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

class Collection final : public ICollection {
 public:
  // An empty key means no key; any number of unkeyed items may be added. A non-empty key is
  // checked against every keyed entry by a linear scan before the item is appended at the end.
  void Add(const Variant& item, const std::string& key) override {
    std::string folded = FoldCase(key);
    if (!key.empty()) {
      for (const Entry& e : entries_) {
        if (e.has_key && e.folded_key == folded) {
          throw HostError(E_INVALIDARG, "Collection.Add", "the key \"" + key + "\" is already in the collection");
        }
      }
    }
    // Both the folded form, used for lookups, and the original spelling, returned by Key, are
    // kept.
    entries_.push_back(Entry{item, !key.empty(), std::move(folded), key});
  }

  std::int32_t Count() override { return static_cast<std::int32_t>(entries_.size()); }

  Variant Item(std::int32_t position) override { return entries_[Index(position, "Collection.Item")].item; }

  // An empty key never matches, because unkeyed entries have has_key false, so it always raises
  // E_INVALIDARG. Otherwise the first keyed entry whose folded key matches is returned.
  Variant ItemByKey(const std::string& key) override {
    std::string folded = FoldCase(key);
    if (!key.empty()) {
      for (const Entry& e : entries_) {
        if (e.has_key && e.folded_key == folded) return e.item;
      }
    }
    throw HostError(E_INVALIDARG, "Collection.Item", "no item with the key \"" + key + "\"");
  }

  std::string Key(std::int32_t position) override { return entries_[Index(position, "Collection.Key")].key; }

  // Erasing shifts every later item down one position. After removing position 2 of 4, the old
  // position 3 becomes position 2.
  void Remove(std::int32_t position) override {
    std::size_t i = Index(position, "Collection.Remove");
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
  }

 private:
  struct Entry {
    Variant item;
    bool has_key;
    std::string folded_key;
    std::string key;  // as given, for hosts that list the keys
  };

  // Converts a 1-based position to a vector index. With 3 entries, position 3 gives index 2, while
  // 0 or 4 raises DISP_E_BADINDEX naming the calling method.
  std::size_t Index(std::int32_t position, const char* source) const {
    if (position < 1 || static_cast<std::size_t>(position) > entries_.size()) {
      throw HostError(DISP_E_BADINDEX, source,
                      "position " + std::to_string(position) + " is outside 1.." + std::to_string(entries_.size()));
    }
    return static_cast<std::size_t>(position) - 1;
  }

  std::vector<Entry> entries_;
};

}  // namespace

Ref<ICollection> NewCollection() { return MakeRef<Collection>(); }

// ---- Pictures ------------------------------------------------------------------------------------

namespace {

class Picture final : public IPicture {
 public:
  Picture(std::int32_t width, std::int32_t height, std::vector<std::uint8_t> rgb)
      : width_(width), height_(height), rgb_(std::move(rgb)) {}
  std::int32_t Width() override { return width_; }
  std::int32_t Height() override { return height_; }
  std::int32_t BitsPerPixel() override { return 24; }
  // Returns the pixel buffer by value, so the caller gets its own copy.
  std::vector<std::uint8_t> Pixels() override { return rgb_; }

 private:
  std::int32_t width_;
  std::int32_t height_;
  std::vector<std::uint8_t> rgb_;
};

}  // namespace

Ref<IPicture> NewPicture(std::int32_t width, std::int32_t height, std::vector<std::uint8_t> rgb) {
  if (width < 0 || height < 0) {
    throw HostError(E_INVALIDARG, "NewPicture", "negative picture size");
  }
  // Computed in 64 bits so that two large int32 sizes cannot overflow. For example, 2 by 3 needs 2
  // * 3 * 3 = 18 bytes.
  auto expected = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 3u;
  if (rgb.size() != expected) {
    throw HostError(E_INVALIDARG, "NewPicture",
                    "a " + std::to_string(width) + " by " + std::to_string(height) + " picture needs " +
                        std::to_string(expected) + " bytes, not " + std::to_string(rgb.size()));
  }
  return MakeRef<Picture>(width, height, std::move(rgb));
}

// ---- Registry ------------------------------------------------------------------------------------

namespace registry {

namespace {

using Content = std::map<std::string, std::map<std::string, std::string>>;

struct Store {
  std::mutex mutex;
  Content keys;
};

Store& TheStore() {
  // Leaked on purpose, like the class table, so the store is never destroyed at exit.
  static Store* const store = new Store();
  return *store;
}

// True when path is key itself or lies below it. For key "A\B", "A\B" and "A\B\C" qualify but
// "A\BC" does not, because the next character must be a backslash.
bool IsAtOrBelow(const std::string& path, const std::string& key) {
  if (path.size() < key.size() || path.compare(0, key.size(), key) != 0) return false;
  return path.size() == key.size() || path[key.size()] == '\\';
}

constexpr const char* kHeader = "TARVELO-REGISTRY 1";

// Every byte outside '!'..'~', and '%' and '=', is written as %XX (upper-case hex).
std::string Escape(const std::string& s) {
  // Example encodings: a space becomes "%20" and '=' becomes "%3D", so escaped text never holds a
  // raw '=' or whitespace.
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(s.size());
  for (char ch : s) {
    auto c = static_cast<unsigned char>(ch);
    if (c < 0x21 || c > 0x7E || c == '%' || c == '=') {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += ch;
    }
  }
  return out;
}

// Inverse of Escape. Returns false on a truncated or non-hex %-sequence, or on a raw byte that
// Escape would have encoded. Hex digits of either case are accepted.
bool Unescape(std::string_view s, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '%') {
      if (i + 2 >= s.size()) return false;
      int hi = HexValue(s[i + 1]);
      int lo = HexValue(s[i + 2]);
      if (hi < 0 || lo < 0) return false;
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7E || c == '=') {
      return false;
    } else {
      out += c;
    }
  }
  return true;
}

}  // namespace

void SetValue(const std::string& key, const std::string& name, const std::string& data) {
  Store& store = TheStore();
  std::lock_guard<std::mutex> lock(store.mutex);
  // Creates the key entry and the value when missing, and overwrites existing data for the same
  // name.
  store.keys[key][name] = data;
}

std::optional<std::string> GetValue(const std::string& key, const std::string& name) {
  Store& store = TheStore();
  std::lock_guard<std::mutex> lock(store.mutex);
  auto k = store.keys.find(key);
  if (k == store.keys.end()) return std::nullopt;
  auto v = k->second.find(name);
  if (v == k->second.end()) return std::nullopt;
  return v->second;
}

// A key with no entry of its own still exists when some stored path lies below it. With only "A\B"
// stored, KeyExists("A") is true.
bool KeyExists(const std::string& key) {
  Store& store = TheStore();
  std::lock_guard<std::mutex> lock(store.mutex);
  for (auto it = store.keys.lower_bound(key); it != store.keys.end(); ++it) {
    // Map keys are sorted, so every path starting with key follows lower_bound contiguously. The
    // first path without that prefix ends the scan.
    if (it->first.compare(0, key.size(), key) != 0) break;  // past every path that starts with key
    if (IsAtOrBelow(it->first, key)) return true;
  }
  return false;
}

void DeleteTree(const std::string& key) {
  Store& store = TheStore();
  std::lock_guard<std::mutex> lock(store.mutex);
  auto it = store.keys.lower_bound(key);
  // Walks the same contiguous prefix range as KeyExists. Siblings such as "A\BC" share the prefix
  // of "A\B" but are skipped, not erased.
  while (it != store.keys.end() && it->first.compare(0, key.size(), key) == 0) {
    if (IsAtOrBelow(it->first, key)) {
      it = store.keys.erase(it);
    } else {
      ++it;
    }
  }
}

std::vector<std::string> Keys() {
  Store& store = TheStore();
  std::lock_guard<std::mutex> lock(store.mutex);
  std::vector<std::string> keys;
  keys.reserve(store.keys.size());
  for (const auto& [key, values] : store.keys) {
    if (!values.empty()) keys.push_back(key);
  }
  return keys;
}

// Returns a copy made under the lock; later changes to the store do not affect it.
std::map<std::string, std::map<std::string, std::string>> Snapshot() {
  Store& store = TheStore();
  std::lock_guard<std::mutex> lock(store.mutex);
  return store.keys;
}

void Clear() {
  Store& store = TheStore();
  std::lock_guard<std::mutex> lock(store.mutex);
  store.keys.clear();
}

bool Save(const std::string& file) {
  // Works on a snapshot, so the store's lock is not held during formatting and file I/O.
  Content content = Snapshot();
  std::string text = std::string(kHeader) + "\n";
  for (const auto& [key, values] : content) {
    // Keys without values are not written, matching Load, which drops them.
    if (values.empty()) continue;
    text += "K " + Escape(key) + "\n";
    for (const auto& [name, data] : values) text += "V " + Escape(name) + "=" + Escape(data) + "\n";
  }
  // Written to a temporary file beside the target and renamed over it, so a failed save leaves the
  // old file as it was.
  std::string temp = file + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) {
      out.close();
      // The partial temporary file is removed, and the target file is left untouched.
      std::remove(temp.c_str());
      return false;
    }
  }
  if (std::rename(temp.c_str(), file.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

bool Load(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::string line;
  // The first line must equal the header exactly, including having no trailing carriage return.
  if (!std::getline(in, line) || line != kHeader) return false;
  // Parses into a local map and only swaps it into the store at the end. Any malformed line
  // returns false and leaves the registry as it was.
  Content content;
  std::map<std::string, std::string>* current = nullptr;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    if (line.size() < 2 || line[1] != ' ') return false;
    std::string_view rest = std::string_view(line).substr(2);
    if (line[0] == 'K') {
      std::string key;
      if (!Unescape(rest, key)) return false;
      // A repeated "K" line for the same key continues filling the same value map; a later "V"
      // with the same name overwrites the earlier one.
      current = &content[key];
    } else if (line[0] == 'V') {
      // A value line before any key line is malformed.
      if (current == nullptr) return false;
      std::size_t eq = rest.find('=');
      // Splitting at the first '=' is unambiguous because Escape never leaves a raw '=' in a name.
      if (eq == std::string_view::npos) return false;
      std::string name;
      std::string data;
      if (!Unescape(rest.substr(0, eq), name) || !Unescape(rest.substr(eq + 1), data)) return false;
      (*current)[name] = std::move(data);
    } else {
      return false;
    }
  }
  // getline also stops at end of file, setting failbit. Only badbit marks a real read error.
  if (in.bad()) return false;
  // Keys without values do not exist.
  for (auto it = content.begin(); it != content.end();) {
    it = it->second.empty() ? content.erase(it) : std::next(it);
  }
  Store& store = TheStore();
  std::lock_guard<std::mutex> lock(store.mutex);
  store.keys = std::move(content);
  return true;
}

}  // namespace registry

// ---- Module path ---------------------------------------------------------------------------------

std::string ModuleFileOf(const void* address_in_module) {
  // A null address, or one that dladdr1 cannot place in any loaded object, yields "".
  if (address_in_module == nullptr) return {};
  Dl_info info{};
  link_map* map = nullptr;
  // RTLD_DL_LINKMAP also returns the object's link_map, whose empty l_name identifies the main
  // program.
  if (dladdr1(address_in_module, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0) return {};
  std::string name;
  if (map != nullptr && map->l_name != nullptr && map->l_name[0] == '\0') {
    // The main program: its link map carries no name, and dli_fname would be argv[0].
    char buffer[PATH_MAX + 1];
    ssize_t n = readlink("/proc/self/exe", buffer, PATH_MAX);
    // readlink does not NUL-terminate its output, so the string is built from the returned length
    // n. If it fails, the code falls back to dli_fname.
    if (n > 0) return std::string(buffer, static_cast<std::size_t>(n));
  }
  if (info.dli_fname != nullptr) name = info.dli_fname;
  if (name.empty()) return {};
  std::unique_ptr<char, void (*)(void*)> resolved(realpath(name.c_str(), nullptr), std::free);
  // realpath resolves symbolic links into a malloc'd buffer that std::free releases. If it fails,
  // the unresolved name is returned.
  return resolved ? std::string(resolved.get()) : name;
}

}  // namespace tarvelo::platform
