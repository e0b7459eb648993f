// What both programs set up in their process before anything else runs.
#pragma once

namespace zorvandia {

// Writing past the file-size limit (ulimit -f) then fails with "File too
// large", which every writer reports and survives (the old file whole),
// instead of the signal SIGXFSZ killing the program without a word.
void PrepararProceso();

}  // namespace zorvandia
