/*
 * Test fixtures built around one small file format: WriteMemory turns a document into text,
 * WriteFile saves that text, and ReadFile turns each line back into a Plain item.
 * TestApplication's two factories hand out such documents, the second one already filled from a
 * path. TemporaryFolder gives the files a place to live for as long as the object exists. ReadAll
 * and WriteAll work in binary mode, so a test can compare exact bytes.
 */
#pragma once
// Small items, documents and an application for the core's tests.

#include <morrowfell/BaseApplication.h>
#include <morrowfell/BaseDocument.h>
#include <morrowfell/Item.h>
#include <morrowfell/MorrowfellDLL.h>

#include <platform/SafeFile.h>
#include <platform/Module.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace Morrowfell::Testing {

// An item without an Accept of its own (only the catch-all answers).
class Plain : public Item {
 public:
  explicit Plain(const std::string& name = "", const std::string& type = "Plain") : Item(name, ""), type_(type) {}
  std::string Type() const override { return type_; }
  std::string Kind() const override { return "Plain kind"; }
  std::string Category() const override { return "Plain category"; }
  BitmapResource CategoryImage(bool large) const override {
    return BitmapResource(1500, MorrowfellDLL::Instance(), large);
  }
  BitmapResource KindImage(bool large) const override { return CategoryImage(large); }
  BitmapResource TypeImage(bool large) const override { return CategoryImage(large); }
  Item* Clone() const override { return new Plain(*this); }
  // The cast throws std::bad_cast when other is not a Plain, before anything has been assigned.
  void Copy(const Item& other) override { *this = dynamic_cast<const Plain&>(other); }
  bool valid = true;
  bool IsValid() const override { return valid; }

 private:
  std::string type_;
};

// A document that stores the names of its items, one per line.
class NamesDocument : public BaseDocument {
 public:
  std::string DefaultExt() const override { return ".cvx"; }
  void WriteFile(const std::filesystem::path& path) const override {
    // Tested before any output, so a refused path creates no file and leaves the count alone. The
    // comparison is exact: "a.cvx" passes, "a.txt" does not.
    if (path.extension() != ".cvx") throw NoPathError();
    std::string data;
    WriteMemory(data);
    try {
      WriteFileSafely(path, data);
    } catch (const FileWriteError& e) {
      throw Error("cannot write " + path.string() + ": " + e.what());
    }
    // Reached only after a completed save, since a failed one leaves by an exception above.
    ++writes;
  }
  // Replaces what data held. Items "A" and "B" give "A\nB\n", and no items give an empty string.
  void WriteMemory(std::string& data) const override {
    data.clear();
    for (const auto& item : Items()) data += item->Name() + "\n";
  }
  void ReadFile(const std::filesystem::path& path) override {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
      // A line of exactly "bad" plays the damaged project. Items from the lines before it have
      // been added by the time this throws.
      if (line == "bad") throw Error("unreadable project");
      AddItem(std::make_shared<Plain>(line));
    }
  }
  // Mutable because WriteFile is const and still has to count.
  mutable int writes = 0;
};

class TestApplication : public BaseApplication {
 public:
  TestApplication()
      : BaseApplication(ProgramModuleHandle(), "Corvale", "Corvale1.cfg", "Corvale1.log", "Corvale1.chm") {}

  void RegisterInspectors() override {}
  void RegisterItems() override {}
  void RegisterGraphics() override {}
  void RegisterXML() override {}
  void RegisterManuals() override {}
  std::string QuickStartGuide() const override { return "QuickStart.pdf"; }
  std::string UserManual() const override { return "UserManual.pdf"; }
  std::string ReferenceManual() const override { return "Reference.pdf"; }
  std::string ReportTitle() const override { return "Project Report"; }
  std::string StyleSheet() const override { return "Report.css"; }
  std::filesystem::path GenerateXMLReport() const override {
    const auto path = XMLReport();
    // The stream is a temporary that closes at the end of this statement, so the report is flushed
    // before its path is returned.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << xml_report;
    return path;
  }
  std::shared_ptr<BaseDocument> CreateDocument() const override { return std::make_shared<NamesDocument>(); }
  std::shared_ptr<BaseDocument> CreateDocumentFrom(const std::filesystem::path& path) const override {
    auto document = std::make_shared<NamesDocument>();
    document->ReadFile(path);
    return document;
  }

  std::string xml_report = "<Corvale><Item name=\"Pad 1\"/></Corvale>";
};

// A fresh folder per test, removed afterwards.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    static int counter = 0;
    // The process id keeps test programs running side by side apart, and the counter separates
    // folders within one process, as in "-4711-1" and "-4711-2".
    path_ = std::filesystem::temp_directory_path() /
            ("morrowfell-tests-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    // Process ids are reused, so a folder left by an earlier run could otherwise bring its files
    // into this test.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    // A test may have made the folder read-only, which would stop its entries from being deleted.
    // The overloads taking an error code keep the destructor from throwing on file system errors.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void WriteAll(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace Morrowfell::Testing
