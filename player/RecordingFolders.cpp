/*
 * Turns a type filter into the list of folders a re-list searches, walking a fixed table of folder
 * types in the order All lists them.
 */
#include "player/RecordingFolders.h"

#include "card/CardFolders.h"

namespace {

struct FilterFolder {
  int filter;
  RecordingType type;
};

// In the order All lists them.
constexpr FilterFolder kFolders[] = {
    {FILTER_NORMAL, kNormalRecordings},
    {FILTER_EVENT, kEventRecordings},
    {FILTER_MOTION, kMotionRecordings},
};

bool Covers(int nFilter, int folderFilter) {
  // Any number other than the three single-type filters counts as All, so FILTER_ALL and unknown
  // values both take every folder.
  const bool all = nFilter != FILTER_NORMAL && nFilter != FILTER_EVENT && nFilter != FILTER_MOTION;
  return all || nFilter == folderFilter;
}

}  // namespace

std::vector<RecordingFolder> RecordingFoldersToScan(int nFilter, bool bFolderMode, const CString& strCardPath) {
  std::vector<RecordingFolder> folders;
  if (strCardPath.IsEmpty()) return folders;
  for (const FilterFolder& f : kFolders) {
    if (!Covers(nFilter, f.filter)) continue;
    folders.push_back({bFolderMode ? strCardPath : strCardPath + f.type.folder, f.type.code});
  }
  return folders;
}
