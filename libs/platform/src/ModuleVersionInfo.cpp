#include <platform/ModuleVersionInfo.h>

namespace Morrowfell {

ModuleVersionInfo::ModuleVersionInfo(ModuleHandle handle) {
  if (handle != nullptr && handle == ProgramModuleHandle()) {
    block_ = ProgramResources().version;
  } else if (const ResourceTable* table = FindResourceTable(handle)) {
    block_ = table->version;
  }
}

ModuleVersionInfo::ModuleVersionInfo(const Module& module) : block_(module.Resources().version) {}

#define MF_VERSION_TEXT(Member, field) \
  std::string ModuleVersionInfo::Member(int) const { return block_ ? std::string(block_->field) : std::string(); }
MF_VERSION_TEXT(ProductName, product_name)
MF_VERSION_TEXT(ProductVersion, product_version)
MF_VERSION_TEXT(FileDescription, file_description)
MF_VERSION_TEXT(CompanyName, company_name)
MF_VERSION_TEXT(SpecialBuild, special_build)
MF_VERSION_TEXT(LegalCopyright, legal_copyright)
MF_VERSION_TEXT(LegalTrademarks, legal_trademarks)
MF_VERSION_TEXT(Comments, comments)
#undef MF_VERSION_TEXT

ModuleVersionInfo::FixedFileInfo ModuleVersionInfo::GetFixedFileInfo() const {
  if (block_ == nullptr) return FixedFileInfo{0, 0, 0, 0, 0, 0};
  return FixedFileInfo{block_->file_version_ms,    block_->file_version_ls, block_->product_version_ms,
                       block_->product_version_ls, block_->file_flags_mask, block_->file_flags};
}

}  // namespace Morrowfell
