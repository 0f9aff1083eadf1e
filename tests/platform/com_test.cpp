// Tests of the platform's COM-like services (com.hpp) and of counted references (ref.hpp).
#include "platform/com.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "host/hart.hpp"
#include "platform/error.hpp"
#include "platform/ref.hpp"
#include "platform/variant.hpp"

namespace tarvelo::platform {
namespace {

using ::testing::HasSubstr;

// Runs `body`, which must raise a HostError, and returns it.
template <class F>
HostError Raised(F&& body) {
  // Only HostError is caught. Any other exception leaves Raised, and gtest reports it as a failure
  // of the enclosing test.
  try {
    body();
  } catch (const HostError& e) {
    return e;
  }
  // This is reached only when body returned normally. The failure is recorded, and an error with
  // code S_OK and empty texts is returned, so the caller's later check on the code fails as well
  // instead of passing by accident.
  ADD_FAILURE() << "no HostError raised";
  return HostError(S_OK, "", "");
}

// ---- Guid ----------------------------------------------------------------------------------------

constexpr Guid kKernelInformation = Guid::Literal("{E240D27B-B097-4A49-8355-91317A304BB5}");

// The checks pin how the text splits into fields. data1 holds the first 8 hex digits, data2 and
// data3 the next two groups of 4, and data4 the last 16 digits as 8 bytes. So data4[0] is 0x83 and
// data4[7] is 0xB5.
TEST(PlatformGuid, ParseAndFormatRoundTrip) {
  auto g = Guid::Parse("{E240D27B-B097-4A49-8355-91317A304BB5}");
  ASSERT_TRUE(g.has_value());
  EXPECT_EQ(*g, kKernelInformation);
  EXPECT_EQ(g->data1, 0xE240D27Bu);
  EXPECT_EQ(g->data2, 0xB097u);
  EXPECT_EQ(g->data3, 0x4A49u);
  EXPECT_EQ(g->data4[0], 0x83u);
  EXPECT_EQ(g->data4[7], 0xB5u);
  EXPECT_EQ(g->ToString(), "{E240D27B-B097-4A49-8355-91317A304BB5}");
  // Without braces, lower case: the same identifier, written back upper case with braces.
  auto h = Guid::Parse("e240d27b-b097-4a49-8355-91317a304bb5");
  ASSERT_TRUE(h.has_value());
  EXPECT_EQ(*h, *g);
  EXPECT_EQ(h->ToString(), "{E240D27B-B097-4A49-8355-91317A304BB5}");
  // Each edge value must format back to exactly the input text, which requires upper-case digits
  // and zero padding in every group. Parsing that output must then yield an equal Guid.
  for (const char* text : {"{00000000-0000-0000-0000-000000000000}", "{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}",
                           "{65488EEC-01BE-11D5-8151-00E0291221F9}", "{0A0B0C0D-0E0F-1011-1213-141516171819}"}) {
    auto parsed = Guid::Parse(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(parsed->ToString(), text);
    EXPECT_EQ(Guid::Parse(parsed->ToString()), parsed);
  }
  // A default-constructed Guid formats as the all-zero braced text, so its fields start at zero.
  EXPECT_EQ(Guid().ToString(), "{00000000-0000-0000-0000-000000000000}");
}

// Parse reports every one of these through an empty optional rather than an exception. Together
// with the round trip, they fix the accepted form: 32 hex digits with hyphens after digits 8, 12,
// 16 and 20, optionally inside one matching pair of braces, with nothing before or after.
TEST(PlatformGuid, MalformedGivesNothing) {
  for (const char* text : {
           "", "{}", "{", "}",
           "E240D27B-B097-4A49-8355-91317A304BB",      // too short
           "E240D27B-B097-4A49-8355-91317A304BB55",    // too long
           "{E240D27B-B097-4A49-8355-91317A304BB5",    // opening brace only
           "E240D27B-B097-4A49-8355-91317A304BB5}",    // closing brace only
           "(E240D27B-B097-4A49-8355-91317A304BB5)",   // wrong brackets
           "E240D27B_B097-4A49-8355-91317A304BB5",     // wrong separator
           "E240D27BB-097-4A49-8355-91317A304BB5",     // hyphen misplaced
           "E240D27G-B097-4A49-8355-91317A304BB5",     // not hex
           "E240D27B-B097-4A49-8355-91317A304BB ",     // blank
           " {E240D27B-B097-4A49-8355-91317A304BB5}",  // leading blank
           "{E240D27B-B097-4A49-8355-91317A304BB5}x",  // trailing text
           "+240D27B-B097-4A49-8355-91317A304BB5",     // sign
           "E240D27B-B097-4A49-835591317A304BB5-",     // hyphens shuffled
       }) {
    // The text is quoted in the failure message so that empty inputs and inputs with blanks stay
    // visible.
    EXPECT_FALSE(Guid::Parse(text).has_value()) << '"' << text << '"';
  }
}

// Bytes() yields the 16-byte array in the platform layout. The array is compared whole, so a
// change in how any field is laid out fails here.
TEST(PlatformGuid, BytesInPlatformLayout) {
  std::array<std::uint8_t, 16> expected = {0x7B, 0xD2, 0x40, 0xE2, 0x97, 0xB0, 0x49, 0x4A,
                                           0x83, 0x55, 0x91, 0x31, 0x7A, 0x30, 0x4B, 0xB5};
  EXPECT_EQ(kKernelInformation.Bytes(), expected);
}

// Guids order by value, with data1 deciding here. Literal also takes the unbraced form, and
// equality covers every field.
TEST(PlatformGuid, OrderingAndEquality) {
  Guid a = Guid::Literal("{00000001-0000-0000-0000-000000000000}");
  Guid b = Guid::Literal("{00000002-0000-0000-0000-000000000000}");
  EXPECT_LT(a, b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a, Guid::Literal("00000001-0000-0000-0000-000000000000"));
}

// ---- References ----------------------------------------------------------------------------------

class IFirst : public virtual IUnknown {
 public:
  // The interfaces derive virtually from IUnknown, so a class implementing several of them has one
  // shared IUnknown base.
  virtual int First() = 0;
};
class ISecond : public virtual IUnknown {
 public:
  virtual int Second() = 0;
};
// No test class implements IThird, so queries for it exercise the missing-interface path.
class IThird : public virtual IUnknown {
 public:
  virtual int Third() = 0;
};
// Both implements IFirst and ISecond but not IThird. Its methods return 1 and 2 so each view can
// be checked by value.
class Both final : public IFirst, public ISecond {
 public:
  int First() override { return 1; }
  int Second() override { return 2; }
};

// Using a null Ref raises HostError with E_POINTER instead of crashing. The description names the
// interface with its full namespace, and the source is filled in.
TEST(PlatformRef, NullUseRaisesPointerError) {
  Ref<host::IHartVariable> none;
  HostError e = Raised([&] { none->get_Label(); });
  EXPECT_EQ(e.code(), E_POINTER);
  EXPECT_THAT(e.description(), HasSubstr("tarvelo::host::IHartVariable"));
  EXPECT_THAT(e.description(), HasSubstr("null"));
  EXPECT_FALSE(e.source().empty());
  // Both operator* and operator-> check for null. The (void) cast discards the dereferenced
  // result.
  HostError deref = Raised([&] { (void)*Ref<IFirst>(nullptr); });
  EXPECT_EQ(deref.code(), E_POINTER);
  EXPECT_THAT(deref.description(), HasSubstr("IFirst"));
  // what() carries the description text, so a log of the exception alone still names the
  // interface.
  EXPECT_THAT(std::string(deref.what()), HasSubstr("IFirst"));
}

// A default Ref is null, tests false and equals nullptr. Ref<IFirst> is assignable from
// MakeRef<Both>(), so a Ref converts from a Ref of an implementing class.
TEST(PlatformRef, NullRefBasics) {
  Ref<IFirst> none;
  EXPECT_FALSE(none);
  EXPECT_EQ(none.get(), nullptr);
  EXPECT_TRUE(none == nullptr);
  Ref<IFirst> some = MakeRef<Both>();
  EXPECT_TRUE(some);
  EXPECT_FALSE(some == nullptr);
  EXPECT_EQ(some->First(), 1);
}

TEST(PlatformRef, QueryInterface) {
  Ref<IFirst> first = MakeRef<Both>();
  // QueryInterface returns a new Ref to the requested interface of the same object, or null when
  // the object lacks it.
  Ref<ISecond> second = QueryInterface<ISecond>(first);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->Second(), 2);
  // Two views of one object are the same object.
  EXPECT_TRUE(first == second);
  Ref<IUnknown> unknown = first;
  EXPECT_TRUE(unknown == second);
  EXPECT_FALSE(first == QueryInterface<ISecond>(Ref<IFirst>(MakeRef<Both>())));
  // An interface the object lacks gives null; so does a null reference.
  EXPECT_FALSE(QueryInterface<IThird>(first));
  EXPECT_FALSE(QueryInterface<ISecond>(Ref<IFirst>()));
  // Back and forth keeps the object alive and the same.
  Ref<IFirst> again = QueryInterface<IFirst>(QueryInterface<ISecond>(unknown));
  EXPECT_EQ(again.get(), first.get());
}

// E_INVALIDARG is the HRESULT 0x80070057. what() combines source, description and the code in
// 0x-prefixed hex.
TEST(PlatformHostError, CarriesCodeSourceDescription) {
  HostError e(E_INVALIDARG, "Somewhere", "went wrong");
  EXPECT_EQ(e.code(), static_cast<HRESULT>(0x80070057u));
  EXPECT_EQ(e.source(), "Somewhere");
  EXPECT_EQ(e.description(), "went wrong");
  EXPECT_THAT(std::string(e.what()), HasSubstr("went wrong"));
  EXPECT_THAT(std::string(e.what()), HasSubstr("Somewhere"));
  EXPECT_THAT(std::string(e.what()), HasSubstr("0x80070057"));
}

// ---- Creation service ----------------------------------------------------------------------------

constexpr Guid kTestClass = Guid::Literal("{7E57C1A5-0000-4000-8000-000000000001}");
// The test class ids differ only in the last byte. The per-thread ids in ConcurrentUse set
// data4[6] to 0xEE, so they never collide with these.
constexpr Guid kOtherTestClass = Guid::Literal("{7E57C1A5-0000-4000-8000-000000000002}");
constexpr Guid kNeverRegistered = Guid::Literal("{7E57C1A5-0000-4000-8000-0000000000FF}");

// RegisterClass stores a factory per class id in a process-wide table. CreateObject calls that
// factory on every request, so made counts calls.
TEST(PlatformCreationService, RegisterCreateUnregister) {
  int made = 0;
  RegisterClass(kTestClass, [&made]() -> Ref<IUnknown> {
    ++made;
    return MakeRef<Both>();
  });
  Ref<IUnknown> a = CreateObject(kTestClass);
  Ref<IUnknown> b = CreateObject(kTestClass);
  EXPECT_EQ(made, 2);
  EXPECT_TRUE(a);
  EXPECT_FALSE(a == b);  // a new object on every call
  // CreateInstance creates the object and then queries it for the interface. A missing interface
  // raises E_NOINTERFACE rather than returning null.
  Ref<ISecond> typed = CreateInstance<ISecond>(kTestClass);
  EXPECT_EQ(typed->Second(), 2);

  HostError missing_interface = Raised([] { CreateInstance<IThird>(kTestClass); });
  EXPECT_EQ(missing_interface.code(), E_NOINTERFACE);

  // Registering again replaces the factory.
  int made_before = made;
  // Registering again replaces the factory. made stays unchanged afterwards, so the first lambda,
  // which captured made by reference, is no longer called.
  RegisterClass(kTestClass, []() -> Ref<IUnknown> { return MakeRef<Both>(); });
  EXPECT_TRUE(CreateObject(kTestClass));
  EXPECT_EQ(made, made_before);

  // After unregistering, CreateObject raises REGDB_E_CLASSNOTREG, and the description contains the
  // id in its braced text form. The table is process-wide, so each test removes its classes before
  // ending.
  UnregisterClass(kTestClass);
  HostError gone = Raised([] { CreateObject(kTestClass); });
  EXPECT_EQ(gone.code(), REGDB_E_CLASSNOTREG);
  EXPECT_THAT(gone.description(), HasSubstr(kTestClass.ToString()));
  UnregisterClass(kTestClass);  // a second time: nothing happens
}

// An id that was never registered raises the same code whether or not an interface is requested.
TEST(PlatformCreationService, Errors) {
  HostError unknown = Raised([] { CreateObject(kNeverRegistered); });
  EXPECT_EQ(unknown.code(), REGDB_E_CLASSNOTREG);
  HostError unknown_typed = Raised([] { CreateInstance<IFirst>(kNeverRegistered); });
  EXPECT_EQ(unknown_typed.code(), REGDB_E_CLASSNOTREG);

  // An empty ObjectFactory is refused at registration time with E_INVALIDARG, not later at
  // creation.
  HostError empty_factory = Raised([] { RegisterClass(kOtherTestClass, ObjectFactory()); });
  EXPECT_EQ(empty_factory.code(), E_INVALIDARG);

  // A factory that returns null makes CreateObject raise CLASS_E_CLASSNOTAVAILABLE.
  RegisterClass(kOtherTestClass, []() -> Ref<IUnknown> { return nullptr; });
  HostError null_object = Raised([] { CreateObject(kOtherTestClass); });
  EXPECT_EQ(null_object.code(), CLASS_E_CLASSNOTAVAILABLE);

  // What the factory raises passes through unchanged.
  RegisterClass(kOtherTestClass, []() -> Ref<IUnknown> { throw HostError(E_FAIL, "Factory", "refused"); });
  // Both the code and the source match what the factory threw, so creation does not wrap the
  // factory's error in a new one.
  HostError refused = Raised([] { CreateObject(kOtherTestClass); });
  EXPECT_EQ(refused.code(), E_FAIL);
  EXPECT_EQ(refused.source(), "Factory");
  UnregisterClass(kOtherTestClass);
}

// A factory may call CreateObject itself. Whatever guards the class table must not block a nested
// creation on the same thread during the factory call.
TEST(PlatformCreationService, FactoryMayCreateFurtherObjects) {
  RegisterClass(kOtherTestClass, []() -> Ref<IUnknown> { return MakeRef<Both>(); });
  RegisterClass(kTestClass, []() -> Ref<IUnknown> { return CreateObject(kOtherTestClass); });
  EXPECT_TRUE(QueryInterface<IFirst>(CreateObject(kTestClass)));
  UnregisterClass(kTestClass);
  UnregisterClass(kOtherTestClass);
}

// Four threads each make 200 objects of kTestClass while registering and unregistering their own
// ids. Lookups therefore race with changes to the table, and every creation must still succeed: 4
// × 200 = 800.
TEST(PlatformCreationService, ConcurrentUse) {
  RegisterClass(kTestClass, []() -> Ref<IUnknown> { return MakeRef<Both>(); });
  std::atomic<int> created{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&created, t] {
      Guid mine = kNeverRegistered;
      mine.data4[6] = 0xEE;  // apart from the test classes
      // Setting data4[7] to t (0 to 3) gives each thread a distinct id, so the threads never undo
      // each other's registration.
      mine.data4[7] = static_cast<std::uint8_t>(t);
      for (int i = 0; i < 200; ++i) {
        if (CreateObject(kTestClass)) ++created;
        RegisterClass(mine, []() -> Ref<IUnknown> { return MakeRef<Both>(); });
        UnregisterClass(mine);
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(created.load(), 800);
  UnregisterClass(kTestClass);
}

// ---- Collection ----------------------------------------------------------------------------------

TEST(PlatformCollection, AddCountItemRemove) {
  // A new collection is empty. Indexes start at 1, so the first Add is Item(1). Keys are optional,
  // and ItemByKey matches them without regard to case.
  Ref<ICollection> c = NewCollection();
  EXPECT_EQ(c->Count(), 0);
  c->Add(Variant::Long(10));
  c->Add(Variant::String("twenty"), "second");
  c->Add(Variant::Double(30.5), "Third");
  EXPECT_EQ(c->Count(), 3);
  EXPECT_EQ(c->Item(1), Variant::Long(10));
  EXPECT_EQ(c->Item(2), Variant::String("twenty"));
  EXPECT_EQ(c->Item(3), Variant::Double(30.5));
  EXPECT_EQ(c->ItemByKey("second"), Variant::String("twenty"));
  EXPECT_EQ(c->ItemByKey("THIRD"), Variant::Double(30.5));  // keys ignore case
  // Removing index 2 shifts later items down, so the old third item becomes Item(2). The removed
  // item's key is released.
  c->Remove(2);
  EXPECT_EQ(c->Count(), 2);
  EXPECT_EQ(c->Item(2), Variant::Double(30.5));
  EXPECT_EQ(Raised([&] { c->ItemByKey("second"); }).code(), E_INVALIDARG);
  c->Add(Variant::Integer(1), "second");  // the key is free again
  EXPECT_EQ(c->ItemByKey("second"), Variant::Integer(1));
}

TEST(PlatformCollection, Errors) {
  Ref<ICollection> c = NewCollection();
  // On an empty collection, every index raises DISP_E_BADINDEX.
  EXPECT_EQ(Raised([&] { c->Item(1); }).code(), DISP_E_BADINDEX);
  EXPECT_EQ(Raised([&] { c->Remove(1); }).code(), DISP_E_BADINDEX);
  c->Add(Variant::Long(1), "k");
  // Valid indexes are 1 to Count(). Zero, negatives, Count()+1 and both int32 extremes all raise,
  // so no index wraps around.
  for (std::int32_t bad : {0, -1, 2, 2147483647, -2147483647 - 1}) {
    EXPECT_EQ(Raised([&] { c->Item(bad); }).code(), DISP_E_BADINDEX) << bad;
    EXPECT_EQ(Raised([&] { c->Remove(bad); }).code(), DISP_E_BADINDEX) << bad;
  }
  // A missing key and the empty key both raise E_INVALIDARG, not DISP_E_BADINDEX.
  EXPECT_EQ(Raised([&] { c->ItemByKey("absent"); }).code(), E_INVALIDARG);
  EXPECT_EQ(Raised([&] { c->ItemByKey(""); }).code(), E_INVALIDARG);
  // A key that differs from an existing one only in case counts as a duplicate. The refused Add
  // leaves Count() at 1.
  EXPECT_EQ(Raised([&] { c->Add(Variant::Long(2), "K"); }).code(), E_INVALIDARG);
  EXPECT_EQ(c->Count(), 1);
}

// Each NewCollection call makes a separate object with its own items.
TEST(PlatformCollection, FreshObjectsAreDistinct) {
  Ref<ICollection> a = NewCollection();
  Ref<ICollection> b = NewCollection();
  EXPECT_FALSE(a == b);
  a->Add(Variant::Long(1));
  EXPECT_EQ(b->Count(), 0);
}

// ---- Pictures ------------------------------------------------------------------------------------

TEST(PlatformPicture, HoldsPixels) {
  // There are 32 × 32 pixels at 3 bytes each, so 3072 bytes. Changing rgb[0] makes a dropped or
  // reordered copy visible in the comparison.
  std::vector<std::uint8_t> rgb(32 * 32 * 3, 0x7F);
  rgb[0] = 1;
  Ref<IPicture> p = NewPicture(32, 32, rgb);
  EXPECT_EQ(p->Width(), 32);
  EXPECT_EQ(p->Height(), 32);
  // Each pixel is 3 bytes, so BitsPerPixel reports 24.
  EXPECT_EQ(p->BitsPerPixel(), 24);
  EXPECT_EQ(p->Pixels(), rgb);
  // The data length must equal width × height × 3. For 2 × 2 that is 12, so 11 bytes are refused.
  // A negative width is refused too, while a 0 × 0 picture with no bytes is accepted.
  EXPECT_EQ(Raised([] { NewPicture(2, 2, std::vector<std::uint8_t>(11)); }).code(), E_INVALIDARG);
  EXPECT_EQ(Raised([] { NewPicture(-1, 2, {}); }).code(), E_INVALIDARG);
  EXPECT_EQ(NewPicture(0, 0, {})->Pixels().size(), 0u);
}

// ---- Registry ------------------------------------------------------------------------------------

// Keeps the process-wide registry as it was before the test.
class PlatformRegistry : public ::testing::Test {
 protected:
  // The process-wide registry is saved and then cleared, so every test starts empty. The temporary
  // folder name includes the process id, so concurrent test processes use different folders.
  void SetUp() override {
    saved_ = registry::Snapshot();
    registry::Clear();
    dir_ = std::filesystem::temp_directory_path() / ("tarvelo-registry-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  // Whatever the test left is cleared before the saved values are written back. The error_code
  // overload keeps a failed folder removal from throwing out of TearDown.
  void TearDown() override {
    registry::Clear();
    for (const auto& [key, values] : saved_) {
      for (const auto& [name, data] : values) registry::SetValue(key, name, data);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // File builds a path inside this test's temporary folder.
  std::string File(const char* name) const { return (dir_ / name).string(); }

  // saved_ has the shape Snapshot returns: key path, then value name, then data.
  std::map<std::string, std::map<std::string, std::string>> saved_;
  std::filesystem::path dir_;
};

TEST_F(PlatformRegistry, SetGetExists) {
  // GetValue with one argument reads the default value, the same as passing the name "". Value
  // names and key paths are both compared with case.
  EXPECT_FALSE(registry::GetValue("CLSID\\{X}").has_value());
  registry::SetValue("CLSID\\{X}", "", "default");
  registry::SetValue("CLSID\\{X}\\InprocServer32", "ThreadingModel", "Apartment");
  registry::SetValue("CLSID\\{X}\\InprocServer32", "", "/lib/x.so");
  EXPECT_EQ(registry::GetValue("CLSID\\{X}"), "default");
  EXPECT_EQ(registry::GetValue("CLSID\\{X}", ""), "default");
  EXPECT_EQ(registry::GetValue("CLSID\\{X}\\InprocServer32", "ThreadingModel"), "Apartment");
  EXPECT_FALSE(registry::GetValue("CLSID\\{X}\\InprocServer32", "threadingmodel").has_value());
  EXPECT_FALSE(registry::GetValue("clsid\\{X}").has_value());  // keys compare as written
  registry::SetValue("CLSID\\{X}", "", "changed");
  EXPECT_EQ(registry::GetValue("CLSID\\{X}"), "changed");

  // KeyExists is true for a key holding values and for its ancestors along whole
  // backslash-separated parts.
  EXPECT_TRUE(registry::KeyExists("CLSID"));  // a parent of a key with values
  EXPECT_TRUE(registry::KeyExists("CLSID\\{X}"));
  EXPECT_TRUE(registry::KeyExists("CLSID\\{X}\\InprocServer32"));
  EXPECT_FALSE(registry::KeyExists("CLSID\\{"));  // a prefix of a name is no key
  EXPECT_FALSE(registry::KeyExists("CLSID\\{X}\\Other"));
  EXPECT_FALSE(registry::KeyExists("TypeLib"));

  std::vector<std::string> keys = {"CLSID\\{X}", "CLSID\\{X}\\InprocServer32"};
  // Keys() lists only keys that hold values, so CLSID is absent even though KeyExists reports it.
  EXPECT_EQ(registry::Keys(), keys);
  // The InprocServer32 entry holds both the named value and the default value.
  EXPECT_EQ(registry::Snapshot().at("CLSID\\{X}\\InprocServer32").size(), 2u);
}

TEST_F(PlatformRegistry, DeleteTree) {
  registry::SetValue("A", "v", "1");
  registry::SetValue("A\\B", "v", "2");
  registry::SetValue("A\\B\\C", "v", "3");
  registry::SetValue("A\\BC", "v", "4");  // a sibling whose name starts like B
  registry::SetValue("AB", "v", "5");
  // DeleteTree removes a key and everything below it at backslash boundaries. A\BC and AB share a
  // character prefix with A\B but survive.
  registry::DeleteTree("A\\B");
  EXPECT_FALSE(registry::KeyExists("A\\B"));
  EXPECT_FALSE(registry::KeyExists("A\\B\\C"));
  EXPECT_EQ(registry::GetValue("A", "v"), "1");
  EXPECT_EQ(registry::GetValue("A\\BC", "v"), "4");
  EXPECT_EQ(registry::GetValue("AB", "v"), "5");
  // Deleting A removes A and A\BC but keeps AB, which is not below A.
  registry::DeleteTree("A");
  std::vector<std::string> keys = {"AB"};
  EXPECT_EQ(registry::Keys(), keys);
  registry::DeleteTree("Nothing\\Here");  // no error
  registry::Clear();
  EXPECT_TRUE(registry::Keys().empty());
}

TEST_F(PlatformRegistry, SaveLoadRoundTripsAnyBytes) {
  std::string all_bytes;
  // all_bytes holds every byte value from 0 to 255, including NUL, CR, LF, '=', '%' and blanks.
  // The strings with NUL are built with an explicit length so the NUL is kept.
  for (int i = 0; i < 256; ++i) all_bytes += static_cast<char>(i);
  registry::SetValue("CLSID\\{E240D27B-B097-4A49-8355-91317A304BB5}", "", "KVXQRT_H27640201.KernelInformation");
  registry::SetValue("Odd key with = and % and\nnewline", "name=with=equals", "data with spaces\r\n");
  registry::SetValue("Odd key with = and % and\nnewline", "", "");
  registry::SetValue(std::string("nul\0key", 7), std::string("n\0", 2), all_bytes);
  registry::SetValue(all_bytes, all_bytes, all_bytes);
  registry::SetValue("K %41", "%", "%%");
  auto before = registry::Snapshot();

  // Save, Clear and Load must reproduce the snapshot exactly, so every key, name and data byte
  // survives the file.
  ASSERT_TRUE(registry::Save(File("reg.txt")));
  registry::Clear();
  ASSERT_TRUE(registry::Load(File("reg.txt")));
  EXPECT_EQ(registry::Snapshot(), before);

  // The file is line-based text: every line ends in a newline and holds no control bytes.
  std::ifstream in(File("reg.txt"), std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(content.empty());
  EXPECT_EQ(content.back(), '\n');
  // char may be signed, so bytes of 0x80 and above read as negative and fail the range check. The
  // file must therefore escape them as well.
  for (char c : content) {
    if (c != '\n') {
      EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << static_cast<int>(c);
    }
  }
  // rfind with position 0 returns 0 only when the content begins with the header line.
  EXPECT_EQ(content.rfind("TARVELO-REGISTRY 1\n", 0), 0u);
}

TEST_F(PlatformRegistry, LoadReplacesContent) {
  registry::SetValue("Saved", "v", "1");
  ASSERT_TRUE(registry::Save(File("one.txt")));
  registry::SetValue("Later", "v", "2");
  // Load replaces the content instead of merging it, so Later is gone.
  ASSERT_TRUE(registry::Load(File("one.txt")));
  std::vector<std::string> keys = {"Saved"};
  EXPECT_EQ(registry::Keys(), keys);
  registry::Clear();
  ASSERT_TRUE(registry::Save(File("empty.txt")));
  registry::SetValue("X", "", "y");
  // A file saved from an empty registry loads as empty and removes X.
  ASSERT_TRUE(registry::Load(File("empty.txt")));
  EXPECT_TRUE(registry::Keys().empty());
}

TEST_F(PlatformRegistry, LoadFailuresLeaveContent) {
  registry::SetValue("Keep", "v", "1");
  auto before = registry::Snapshot();
  // A missing file makes Load return false and leaves the registry unchanged.
  EXPECT_FALSE(registry::Load(File("does-not-exist.txt")));
  // These cases show the format: a header line, K lines naming a key, and V lines of name=data
  // below a key. '%' must be followed by two hex digits, and raw blanks in keys and a second raw
  // '=' are refused.
  const std::vector<std::string> bad_files = {
      "",                                    // no header
      "SOMETHING ELSE\nK a\nV b=c\n",        // wrong header
      "TARVELO-REGISTRY 1\nV b=c\n",         // value before any key
      "TARVELO-REGISTRY 1\nK a\nV bc\n",     // no '='
      "TARVELO-REGISTRY 1\nK a\nV b=c=d\n",  // raw '=' in the data
      "TARVELO-REGISTRY 1\nK a\nV b=%4\n",   // cut escape
      "TARVELO-REGISTRY 1\nK a\nV b=%GG\n",  // bad escape
      "TARVELO-REGISTRY 1\nK a b\nV b=c\n",  // raw blank in a key
      "TARVELO-REGISTRY 1\nX a\n",           // unknown line
  };
  for (const std::string& text : bad_files) {
    {
      // The inner scope closes the stream, so the text is on disk before Load reads it.
      std::ofstream out(File("bad.txt"), std::ios::binary | std::ios::trunc);
      out << text;
    }
    EXPECT_FALSE(registry::Load(File("bad.txt"))) << text;
    // Every failed load must leave the snapshot unchanged, so nothing from a bad file may be
    // applied before the whole file is accepted.
    EXPECT_EQ(registry::Snapshot(), before) << text;
  }
  // Save returns false when the target folder does not exist; it does not create the folder.
  EXPECT_FALSE(registry::Save(File("no-such-folder/reg.txt")));
}

// ---- Module path ---------------------------------------------------------------------------------

int FunctionInThisProgram() { return 42; }

TEST(PlatformModuleFile, NamesTheContainingFile) {
  // ModuleFileOf maps an address to the file of the loaded module that contains it. The path is
  // absolute, already canonical and exists; NewCollection lies in the platform library.
  std::string platform = ModuleFileOf(reinterpret_cast<const void*>(&NewCollection));
  ASSERT_FALSE(platform.empty());
  EXPECT_EQ(platform.front(), '/');
  EXPECT_THAT(platform, HasSubstr("tarvelo_platform"));
  EXPECT_TRUE(std::filesystem::exists(platform));
  EXPECT_EQ(std::filesystem::path(platform), std::filesystem::canonical(platform));

  // A function defined in this test binary maps to the executable itself, compared against the
  // resolved /proc/self/exe.
  std::string program = ModuleFileOf(reinterpret_cast<const void*>(&FunctionInThisProgram));
  EXPECT_EQ(program, std::filesystem::canonical("/proc/self/exe").string());

  // Addresses outside any loaded module, such as null or a stack variable, give the empty string.
  EXPECT_EQ(ModuleFileOf(nullptr), "");
  int on_the_stack = 0;
  EXPECT_EQ(ModuleFileOf(&on_the_stack), "");
}

}  // namespace
}  // namespace tarvelo::platform
