#pragma once
// Manuals the application can open.

#include <filesystem>
#include <string>

namespace Morrowfell {

class ElectronicDocument {
 public:
  ElectronicDocument(const std::string& fileName, const std::filesystem::path& folder);
  virtual ~ElectronicDocument();

  std::string FileName() const { return file_name_; }
  // folder / fileName
  std::filesystem::path Path() const { return folder_ / file_name_; }
  bool Exists() const;
  // The file URL of Path().
  virtual std::string URL() const;

 private:
  std::string file_name_;
  std::filesystem::path folder_;
};

class PDF : public ElectronicDocument {
 public:
  PDF(const std::string& fileName, const std::filesystem::path& folder);
};

// "file://" and the absolute path, each byte outside the unreserved set and "/" percent-encoded.
std::string FileURL(const std::filesystem::path& path);

}  // namespace Morrowfell
