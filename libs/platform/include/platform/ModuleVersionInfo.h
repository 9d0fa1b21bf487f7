#pragma once
// The version block of a module, generated at build time.

#include <platform/Module.h>

#include <cstdint>
#include <string>

namespace Morrowfell {

class ModuleVersionInfo {
 public:
  struct FixedFileInfo {
    std::uint32_t file_version_ms, file_version_ls, product_version_ms, product_version_ls, file_flags_mask, file_flags;
  };
  static constexpr std::uint32_t pre_release = 0x2;

  // The program's block for the program's handle, else the block registered for that handle by a Module,
  // else an empty block.
  explicit ModuleVersionInfo(ModuleHandle handle);
  explicit ModuleVersionInfo(const Module& module);

  // One translation only: every index gives the same texts.
  std::string ProductName(int translation = 0) const;
  std::string ProductVersion(int translation = 0) const;
  std::string FileDescription(int translation = 0) const;
  std::string CompanyName(int translation = 0) const;
  std::string SpecialBuild(int translation = 0) const;
  std::string LegalCopyright(int translation = 0) const;
  std::string LegalTrademarks(int translation = 0) const;
  std::string Comments(int translation = 0) const;
  FixedFileInfo GetFixedFileInfo() const;

 private:
  const VersionBlock* block_ = nullptr;
};

}  // namespace Morrowfell
