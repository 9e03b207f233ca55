/*
 * Installs missing media filter elements. InstallMissingFilters asks the platform which elements
 * are absent and tries the desktop's plugin installer first. Only when there is none does it run
 * apt-get through pkexec, with the packages DebianPackagesFor maps from the element names.
 * Whatever either route reports, it rescans the media elements and checks again, so the returned
 * code reflects what is present afterwards; only kNoWayToInstall returns before that check.
 * DebianPackagesFor, PackageManagerProgram and PackageManagerParameters sit outside the anonymous
 * namespace and build the pkexec call.
 */
#include "app/FilterInstaller.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/base/Handle.h"
#include "platform/media/FilterElements.h"
#include "platform/media/PluginInstaller.h"
#include "platform/shell/Process.h"
#include "platform/win/WindowStyles.h"

namespace {

// Checked for existence before anything runs, then passed to pkexec as the program it runs.
constexpr const char* kAptGet = "/usr/bin/apt-get";

struct ElementPackage {
  const char* element;
  const char* package;
};

// Several elements share one package, for example avdec_h264 and avdec_aac. An element absent from
// this table adds no package.
constexpr ElementPackage kPackages[] = {
    {"avdec_h264", "gstreamer1.0-libav"},       {"avdec_aac", "gstreamer1.0-libav"},
    {"h264parse", "gstreamer1.0-plugins-bad"},  {"faad", "gstreamer1.0-plugins-bad"},
    {"fdkaacdec", "gstreamer1.0-plugins-bad"},  {"videobalance", "gstreamer1.0-plugins-good"},
    {"videoflip", "gstreamer1.0-plugins-good"},
};

// Runs the program hidden and waits for it; false when it could not be started. It runs on
// should we be ended: a package manager stopped half-way leaves the system broken.
bool RunAndWait(const std::wstring& program, const std::wstring& parameters, DWORD* exitCode) {
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI | SEE_MASK_OUTLIVE_STARTER;
  info.lpVerb = L"open";
  info.lpFile = program.c_str();
  info.lpParameters = parameters.c_str();
  info.nShow = SW_HIDE;
  // A null hProcess counts as not started, since there would be nothing to wait on.
  if (!ShellExecuteExW(&info) || !info.hProcess) return false;
  // Blocks with no time limit until the package manager exits, including while pkexec waits for
  // the password.
  WaitForSingleObject(info.hProcess, INFINITE);
  GetExitCodeProcess(info.hProcess, exitCode);
  CloseHandle(info.hProcess);
  return true;
}

// pkexec asks for the administrator's password before it runs anything.
int InstallThroughPackageManager(const std::vector<std::string>& elements) {
  std::vector<std::string> packages = DebianPackagesFor(elements);
  if (packages.empty() || !std::filesystem::exists(kAptGet)) return kNoWayToInstall;
  // Starts nonzero, so success needs the process itself to report 0.
  DWORD status = 1;
  if (!RunAndWait(PackageManagerProgram(), PackageManagerParameters(packages), &status)) return kNoWayToInstall;
  return status == 0 ? kFiltersPresent : kFiltersStillMissing;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  // Separates names with single spaces: {"faad", "videoflip"} gives "faad videoflip". An empty
  // list gives an empty string.
  for (const std::string& n : names) text += (text.empty() ? "" : " ") + n;
  return text;
}

}  // namespace

std::vector<std::string> DebianPackagesFor(const std::vector<std::string>& elements) {
  std::vector<std::string> packages;
  for (const std::string& element : elements) {
    for (const ElementPackage& p : kPackages) {
      // Lists each package once, in first-seen order: elements {"faad", "avdec_h264", "avdec_aac"}
      // give {"gstreamer1.0-plugins-bad", "gstreamer1.0-libav"}.
      if (element == p.element && std::find(packages.begin(), packages.end(), p.package) == packages.end())
        packages.push_back(p.package);
    }
  }
  return packages;
}

std::wstring PackageManagerProgram() { return L"pkexec"; }

std::wstring PackageManagerParameters(const std::vector<std::string>& packages) {
  // Widens char by char, which is exact only for ASCII, as the path and package names here are.
  // For example it yields "/usr/bin/apt-get install -y gstreamer1.0-libav". The -y is needed
  // because the window is hidden, so no question from apt-get could be answered.
  std::wstring line = std::wstring(kAptGet, kAptGet + std::char_traits<char>::length(kAptGet)) + L" install -y";
  for (const std::string& p : packages) line += L" " + std::wstring(p.begin(), p.end());
  return line;
}

// Whatever route was taken, success is the elements being there afterwards.
int InstallMissingFilters() {
  std::vector<std::string> missing = platform::MissingFilterElements();
  if (missing.empty()) return kFiltersPresent;
  std::fprintf(stderr, "NIMBFilter: missing %s\n", Joined(missing).c_str());
  platform::PluginInstall desktop = platform::InstallElementsThroughDesktop(missing);
  // NoInstaller falls through to the package manager. Any desktop outcome other than Installed
  // counts as still missing for now, though the recheck below decides the result.
  int result = desktop == platform::PluginInstall::NoInstaller ? InstallThroughPackageManager(missing)
               : desktop == platform::PluginInstall::Installed ? kFiltersPresent
                                                               : kFiltersStillMissing;
  if (result == kNoWayToInstall) {
    std::fputs("NIMBFilter: no plugin installer and no privilege prompt on this desktop\n", stderr);
    return result;
  }
  // Rescans first so elements installed by either route are seen by the following check.
  platform::RescanMediaElements();
  missing = platform::MissingFilterElements();
  if (missing.empty()) return kFiltersPresent;
  std::fprintf(stderr, "NIMBFilter: still missing %s\n", Joined(missing).c_str());
  return kFiltersStillMissing;
}
