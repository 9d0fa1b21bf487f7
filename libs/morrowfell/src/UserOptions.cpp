#include <morrowfell/UserOptions.h>

namespace Morrowfell {

bool UserOptions::auto_backup = true;
std::string UserOptions::backup_ext = ".bak";

}  // namespace Morrowfell
