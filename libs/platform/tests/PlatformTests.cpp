/*
 * Checks the platform library from the outside: module names and text lookup, compiled pictures
 * and version blocks, placeholder replacement, errors, range checks and the clipboard. The
 * resource tests read the generated table platformtest_resources, either passed straight to a
 * Module or reached through ProgramResources(), so their numbers and texts must match the
 * resources that table is built from. Library lookups go through the PlatformDLL singleton
 * instead, which needs the platform linked as a shared object. The clipboard tests swap in an
 * in-memory backend through a fixture and put it back out afterwards, since the backend is set for
 * the whole Clipboard class.
 */
#include <platform/Clipboard.h>
#include <platform/Error.h>
#include <platform/Module.h>
#include <platform/ModuleVersionInfo.h>
#include <platform/Platform.h>
#include <platform/ReplaceFirst.h>
#include <platform/PlatformDLL.h>
#include <platform/Range.h>
#include <platform/Resource.h>

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <sstream>

// The resource compiler forms this symbol from its KEY argument plus "_resources", so a different
// KEY in the build breaks the link here.
extern const Morrowfell::ResourceTable platformtest_resources;

// The program's own table: the test binary plays the program, overriding the platform's weak default.
const Morrowfell::ResourceTable& Morrowfell::ProgramResources() { return platformtest_resources; }

namespace Morrowfell {
namespace {

TEST(ModuleKey, MapsWindowsAndLinuxNamesToOneKey) {
  // A key drops the folder, a leading "lib", the extension with what follows it, and letter case:
  // "/opt/x/libCorvale.so.1.2" becomes "corvale". The edge cases are a bare "lib", which must not
  // shrink to nothing, and "libso.so", where only the final ".so" is an extension.
  const std::pair<const char*, const char*> cases[] = {
      {"Vizerive.dll", "vizerive"},
      {"libvizerive.so", "vizerive"},
      {"/opt/x/libCorvale.so.1.2", "corvale"},
      {"Corvale1.exe", "corvale1"},
      {"libplatform.so", "platform"},
      {"lib", "lib"},
      {"Corvale.DLL", "corvale"},
      {"libso.so", "so"},
  };
  for (const auto& [name, key] : cases) EXPECT_EQ(ModuleKey(name), key) << name;
}

TEST(Module, LibrarySingletonIsFoundByFileNameAndKeepsItsTexts) {
  PlatformDLL& first = PlatformDLL::Instance();
  EXPECT_EQ(&first, &PlatformDLL::Instance());
  // The library is loaded as a shared object, so its own handle is found, not the program's.
  EXPECT_NE(first.Handle(), nullptr);
  EXPECT_NE(first.Handle(), ProgramModuleHandle());
  EXPECT_EQ(first.Name(), "libplatform");
  EXPECT_EQ(first.LoadString(1019), "application/x-corvale-item");
  EXPECT_TRUE(first.HasString(1019));
}

TEST(Module, MissingTextIsEmptyNotACrash) {
  // A null handle and no table: lookups must cope with a module that has neither.
  Module module("Nothing.dll", nullptr);
  EXPECT_EQ(module.LoadString(1), "");
  EXPECT_EQ(module.LoadString(1), "");  // reported once, still empty
  EXPECT_FALSE(module.HasString(1));
  EXPECT_EQ(PlatformDLL::Instance().LoadString(999999), "");
}

TEST(Module, CompiledTableKeepsOrderEscapesAndUtf8) {
  Module module("libplatformtest.so", nullptr, platformtest_resources);
  EXPECT_EQ(module.LoadString(10), "first with a tab\there");
  EXPECT_EQ(module.LoadString(20), "second");
  EXPECT_EQ(module.LoadString(30), "two\nlines and a back\\slash \"quoted\" ?? \xC3\xA9\xC2\xB0");
  // 15 lies between the existing 10 and 20, so a search that settles for the nearest entry would
  // show up here.
  EXPECT_EQ(module.LoadString(15), "");
  EXPECT_EQ(module.Resources().module, "platformtest");
}

TEST(Module, LoadModuleOfAnUnloadedLibraryGivesTheProgramHandle) {
  // A library that is not loaded yields the program's handle rather than null, so callers can pass
  // it on, and FreeModule has to recognise it.
  const ModuleHandle handle = LoadModule("NotLoadedAnywhere.dll");
  EXPECT_EQ(handle, ProgramModuleHandle());
  FreeModule(handle);  // must not close the program
  EXPECT_NE(ProgramModuleHandle(), nullptr);
}

TEST(Module, ApplicationModuleIsTheProgramWithItsTable) {
  ApplicationModule program;
  EXPECT_EQ(program.Handle(), ProgramModuleHandle());
  EXPECT_EQ(program.FileName(), ProgramFileName());
  // Tied to the name of the test executable; renaming the build target fails this line.
  EXPECT_EQ(program.FileName().filename(), "platform_tests");
  EXPECT_EQ(program.LoadString(20), "second");
}

TEST(Resources, PicturesLargeIsSmallPlusSixteenAndCursorsKeepHotSpot) {
  Module module("libplatformtest.so", nullptr, platformtest_resources);
  const auto small = BitmapResource(100, module).Load();
  const auto large = BitmapResource(100, module, true).Load();
  ASSERT_TRUE(small && large);
  // Byte 1 of a PNG is 'P', after the leading 0x89, so this shows the raw file bytes were
  // embedded.
  EXPECT_EQ((*small)[1], 'P');
  EXPECT_GT(large->size(), 0u);
  // Different addresses mean large picture 116 has bytes of its own, unlike picture 300 in the
  // next test.
  EXPECT_NE(small->data(), large->data());
  EXPECT_EQ(BitmapResource(100, module, true).Id(), 116);
  EXPECT_EQ(BitmapResource(100, module, true).Width(), 32);  // a PNG is drawn at its own size
  EXPECT_FALSE(BitmapResource(101, module).Load());
  EXPECT_FALSE(IconResource(100, module).Load());  // icons are a separate kind
  const auto cursor = CursorResource(200, module).Load();
  ASSERT_TRUE(cursor);
  // The generator takes the hot spot from the cursor's file name, <id>_<hotx>_<hoty>, so 3 and 2
  // come from a name starting 200_3_2.
  EXPECT_EQ(cursor->hot_x, 3);
  EXPECT_EQ(cursor->hot_y, 2);
  EXPECT_FALSE(CursorResource(100, module).Load());
  EXPECT_FALSE(BitmapResource().Load());
}

TEST(Resources, OneSixteenPixelDrawingServesAsItsLargePictureAtThirtyTwo) {
  Module module("libplatformtest.so", nullptr, platformtest_resources);
  const auto small = BitmapResource(300, module).Load();
  const auto large = BitmapResource(300, module, true).Load();
  ASSERT_TRUE(small && large);
  // Picture 300 is drawn at 16 by 16, so the generator adds an entry 316 that points at the bytes
  // of 300 and only states a size of 32. Equal addresses prove the drawing is not stored twice.
  EXPECT_EQ(small->data(), large->data());
  EXPECT_EQ(BitmapResource(300, module).Width(), 16);
  EXPECT_EQ(BitmapResource(300, module, true).Width(), 32);
  EXPECT_EQ(BitmapResource(300, module, true).Height(), 32);
  // A picture drawn at another size, and a small one with a large file of its own, are not paired.
  EXPECT_TRUE(BitmapResource(400, module).Load());
  // Drawn at 64 pixels, 400 gets no generated entry 416, so asking for the large picture finds
  // nothing.
  EXPECT_FALSE(BitmapResource(400, module, true).Load());
  EXPECT_EQ(BitmapResource(400, module).Height(), 64);
  // The size of a missing picture reads as 0.
  EXPECT_EQ(BitmapResource(101, module).Width(), 0);
}

TEST(Resources, WorkAsMapKeysPerModuleKindAndNumber) {
  Module a("liba.so", nullptr, platformtest_resources);
  std::map<Resource, int> cache;
  cache[BitmapResource(100, a)] = 1;
  cache[BitmapResource(100, a, true)] = 2;
  cache[CursorResource(100, a)] = 3;
  cache[BitmapResource(100, a)] = 4;  // same picture, same slot
  cache[BitmapResource(100, PlatformDLL::Instance())] = 5;
  // Five assignments leave four keys: bitmap 100, its large form, cursor 100, and bitmap 100 of
  // another module. The repeated bitmap overwrote 1 with 4.
  EXPECT_EQ(cache.size(), 4u);
  EXPECT_EQ(cache[BitmapResource(100, a)], 4);
  EXPECT_TRUE(BitmapResource(100, a) == BitmapResource(100, a));
  EXPECT_FALSE(BitmapResource(100, a) == CursorResource(100, a));
}

TEST(VersionInfo, ProgramHandleGivesTheProgramBlock) {
  ModuleVersionInfo info(ProgramModuleHandle());
  EXPECT_EQ(info.ProductName(0), "Test Product");
  EXPECT_EQ(info.ProductName(3), "Test Product");  // one translation only
  EXPECT_EQ(info.LegalCopyright(0), "Copyright (C) Morrowfell. All rights reserved.");
  EXPECT_EQ(info.CompanyName(0), "Morrowfell");
  EXPECT_EQ(info.SpecialBuild(0), "Beta");  // pre-release build by default
  const auto fixed = info.GetFixedFileInfo();
  // Version numbers are packed two to a word, the high one shifted by 16: 1.0 gives 65536 here,
  // and the remaining 0.0 gives 0 below.
  EXPECT_EQ(fixed.file_version_ms, (1u << 16) | 0u);
  EXPECT_EQ(fixed.file_version_ls, 0u);
  EXPECT_EQ(fixed.file_flags & ModuleVersionInfo::pre_release, ModuleVersionInfo::pre_release);
  // The generator writes mask 0x3F and flag 0x2 only for prerelease=1 and zeros otherwise, so the
  // flag and mask checks hold only for a pre-release configuration.
  EXPECT_EQ(fixed.file_flags_mask, 0x3Fu);
  EXPECT_EQ(info.ProductVersion(0), "1.0.0.0");
}

TEST(VersionInfo, UnknownHandleAndLibraryWithoutBlockAreEmpty) {
  // The address of a local variable serves as a handle that belongs to no module.
  int dummy = 0;
  ModuleVersionInfo unknown(static_cast<ModuleHandle>(&dummy));
  EXPECT_EQ(unknown.ProductName(0), "");
  EXPECT_EQ(unknown.GetFixedFileInfo().file_version_ms, 0u);
  ModuleVersionInfo library(PlatformDLL::Instance().Handle());
  EXPECT_EQ(library.ProductName(0), "");
}

struct ReplaceCase {
  const char* text;
  const char* tag;
  const char* value;
  const char* expected;
};
// Shared by the ReplaceEvery and Error::Replace tests, which holds both to the same results. In
// the last row the match starts at offset 3; putting "me/>" there yields "<Name/>", but scanning
// resumes after the inserted text, so the new tag is not matched. The same rule stops a value
// containing its own tag from looping.
const ReplaceCase replace_cases[] = {
    {"<Name/> and <Name/>", "<Name/>", "Pad", "Pad and Pad"},
    {"no tag here", "<Name/>", "Pad", "no tag here"},
    {"<Name/>!", "<Name/>", "x<Name/>y", "x<Name/>y!"},
    {"<Name/><Name/>", "<Name/>", "", ""},
    {"keep", "", "value", "keep"},
    // A tag that the value forms with the text before it is past the scan and stays.
    {"<Na<Name/>", "<Name/>", "me/>", "<Name/>"},
};

TEST(ReplaceEvery, FillsEveryOccurrenceAndNeverLoops) {
  for (const auto& c : replace_cases) EXPECT_EQ(ReplaceEvery(c.text, c.tag, c.value), c.expected) << c.text;
}

TEST(ReplaceFirst, FillsOnlyTheFirstOccurrence) {
  // Needs its own table because a second occurrence must survive here.
  const ReplaceCase cases[] = {
      {"<Name/> and <Name/>", "<Name/>", "Pad", "Pad and <Name/>"},
      {"no tag here", "<Name/>", "Pad", "no tag here"},
      {"<Name/>!", "<Name/>", "x<Name/>y", "x<Name/>y!"},
      {"a <Name/>", "<Name/>", "", "a "},
      {"keep", "", "value", "keep"},
      {"<name/> is not <Name/>", "<Name/>", "it", "<name/> is not it"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReplaceFirst(c.text, c.tag, c.value), c.expected) << c.text;
}

TEST(Error, ReplaceFillsEveryOccurrenceAndNeverLoops) {
  for (const auto& c : replace_cases) {
    Error error(c.text);
    error.Replace(c.tag, c.value);
    EXPECT_STREQ(error.what(), c.expected) << c.text;
  }
  Error number("<Value/> m");
  // The numeric overload writes the shortest plain form, without trailing zeros.
  number.Replace("<Value/>", 0.25);
  EXPECT_STREQ(number.what(), "0.25 m");
}

TEST(Error, OutOfRangeFillsMinimumMaximumValueThenName) {
  const OutOfRangeError error("<Name/> must be >= <Minimum/> and <= <Maximum/>. Value entered = <Value/>", "Breadth",
                              12.5, 0.1, 10.0);
  EXPECT_STREQ(error.what(), "Breadth must be >= 0.1 and <= 10. Value entered = 12.5");
  // The name is filled last, so a name that looks like a placeholder is left as it is.
  const OutOfRangeError named("<Name/>: <Value/>", "<Value/>", 1, 0, 2);
  // Were the name filled first, the text would turn into "<Value/>: <Value/>" and end as "1: 1".
  EXPECT_STREQ(named.what(), "<Value/>: 1");
}

TEST(Error, FamilyTreeAsHandlersRelyOnIt) {
  EXPECT_THROW(throw InternalError("Graphic::Paint"), Error);
  EXPECT_THROW(throw OutOfMemoryError("x"), MemoryError);
  EXPECT_THROW(throw MemoryLockError("x"), Error);
  // Not an Error: a handler for Error must let it through.
  bool caughtAsError = false;
  // The inner handler would catch the exception if InvalidArgument ever became an Error; the outer
  // one shows it is still a std::invalid_argument.
  try {
    try {
      throw InvalidArgument("bad");
    } catch (const Error&) {
      caughtAsError = true;
    }
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "bad");
  }
  EXPECT_FALSE(caughtAsError);
}

TEST(InRange, BothEndsInsideUnlessTheLowerIsExcludedAndNaNNever) {
  struct Case {
    double value;
    bool lowerExclusive;
    bool inside;
  };
  // Comparisons with NaN are false, so a check phrased as "not below and not above" would let it
  // in; these rows guard against that rewrite.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {1.0, false, true},   {1.0, true, false},   {1.5, true, true},   {2.0, false, true}, {2.0, true, true},
      {0.99, false, false}, {2.01, false, false}, {nan, false, false}, {nan, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InRange(c.value, {1.0, 2.0}, c.lowerExclusive), c.inside) << c.value << " " << c.lowerExclusive;
  }
  EXPECT_TRUE(InRange(5u, std::pair<unsigned, unsigned>(0u, 300u)));
}

TEST(StripNamespace, KeepsTemplateArgumentsWhole) {
  // The cut falls after the last "::" outside angle brackets. For "A::B<C::D<E::F>>" a plain
  // search from the end would leave "F>>".
  const std::pair<const char*, const char*> cases[] = {
      {"Morrowfell::Corvale::Stage", "Stage"},
      {"Morrowfell::WaterTableGraphic<Morrowfell::GroundWaterTable>",
       "WaterTableGraphic<Morrowfell::GroundWaterTable>"},
      {"Stage", "Stage"},
      {"A::B<C::D<E::F>>", "B<C::D<E::F>>"},
      {"", ""},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(StripNamespace(name), expected) << name;
}

TEST(Constants, PiAndUrlPrefixes) {
  EXPECT_DOUBLE_EQ(pi, 3.141592653589793);
  EXPECT_EQ(URLLoader::http_prefix, "http://");
  EXPECT_EQ(URLLoader::file_prefix, "file://");
  EXPECT_EQ(URLLoader::ftp_prefix, "ftp://");
  EXPECT_EQ(URLLoader::https_prefix, "https://");
}

// Installs a fresh in-memory backend before each test and keeps a shared pointer to it, so a test
// can look at what Clipboard wrote. The backend is static state of Clipboard, so TearDown must
// take it out again or it would leak into later tests.
class ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend = std::make_shared<MemoryClipboardBackend>();
    Clipboard::SetBackend(backend);
  }
  void TearDown() override { Clipboard::SetBackend(nullptr); }
  std::shared_ptr<MemoryClipboardBackend> backend;
};

TEST_F(ClipboardTest, TextFormatsOneAndSevenOnly) {
  {
    // The inner block matters: the destructor closes the clipboard, and the check after the block
    // relies on that.
    Clipboard clipboard(0);
    EXPECT_TRUE(backend->is_open);
    EXPECT_TRUE(clipboard.SetClipboardText("pad", 1));
    EXPECT_EQ(backend->format, 1);
    EXPECT_TRUE(clipboard.SetClipboardText("oem", 7));
    EXPECT_EQ(backend->text, "oem");
    EXPECT_FALSE(clipboard.SetClipboardText("other", 13));
    EXPECT_EQ(backend->text, "oem");
  }
  EXPECT_FALSE(backend->is_open);  // closed with the object
}

TEST_F(ClipboardTest, UnicodeTextIsDecodedFromUtf8) {
  Clipboard clipboard(0);
  // Covers UTF-8 sequences of one, two, three and four bytes. The last, U+1F600, lies beyond 16
  // bits and becomes a surrogate pair, so four characters give five UTF-16 units.
  EXPECT_TRUE(clipboard.SetClipboardUnicodeText("a\xC2\xB0\xE2\x82\xAC\xF0\x9F\x98\x80"));
  EXPECT_EQ(backend->unicode_text, std::u16string(u"a°€\U0001F600"));
  // In order: two sequences cut short, an overlong form of '/', an encoded surrogate (U+D800), a
  // byte UTF-8 never uses, and a continuation byte with no lead.
  for (const char* bad : {"\xC2", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xFF", "a\x80"}) {
    EXPECT_FALSE(clipboard.SetClipboardUnicodeText(bad)) << "must refuse invalid UTF-8";
  }
  // A refused text must leave the earlier content in place.
  EXPECT_EQ(backend->unicode_text, std::u16string(u"a°€\U0001F600"));
}

TEST_F(ClipboardTest, SecondOpenIsRefused) {
  Clipboard first(0);
  // Opening while another object holds the clipboard does not throw; the failure appears when text
  // is set, and the first holder can still write afterwards.
  Clipboard second(0);
  EXPECT_FALSE(second.SetClipboardText("x", 1));
  EXPECT_TRUE(first.SetClipboardText("y", 1));
}

}  // namespace
}  // namespace Morrowfell
