/*
 * Asks the desktop's plugin installer, through GStreamer's pbutils, to fetch named elements, and
 * turns its answer into a PluginInstall; also rescans the element registry. Both entry points
 * first make sure the media framework is set up.
 */
#include "platform/media/PluginInstaller.h"

#include <gst/gst.h>
#include <gst/pbutils/pbutils.h>

#include "platform/base/Log.h"
#include "platform/base/detail/GObjectRef.h"
#include "platform/media/detail/ClassTable.h"

namespace platform {

namespace {

// Every installer result not listed here counts as Failed.
PluginInstall ResultOf(GstInstallPluginsReturn result) {
  switch (result) {
    case GST_INSTALL_PLUGINS_SUCCESS: return PluginInstall::Installed;
    case GST_INSTALL_PLUGINS_HELPER_MISSING: return PluginInstall::NoInstaller;
    case GST_INSTALL_PLUGINS_NOT_FOUND: return PluginInstall::NotFound;
    case GST_INSTALL_PLUGINS_USER_ABORT: return PluginInstall::Refused;
    default: return PluginInstall::Failed;
  }
}

}  // namespace

PluginInstall InstallElementsThroughDesktop(const std::vector<std::string>& elements) {
  detail::EnsureMediaFramework();
  if (!gst_install_plugins_supported()) return PluginInstall::NoInstaller;
  // `owned` keeps each detail string alive until the installer call returns; names for which no
  // detail could be made are left out of `details`.
  std::vector<detail::GlibOwned<gchar>> owned;
  std::vector<gchar*> details;
  for (const std::string& name : elements) {
    owned.emplace_back(gst_missing_element_installer_detail_new(name.c_str()));
    if (owned.back()) details.push_back(owned.back().get());
  }
  // The installer expects a null-terminated array.
  details.push_back(nullptr);
  // Blocks until the installer ends.
  GstInstallPluginsReturn result = gst_install_plugins_sync(details.data(), nullptr);
  PlatformLog("media", "plugin installer: %s", gst_install_plugins_return_get_name(result));
  return ResultOf(result);
}

void RescanMediaElements() {
  detail::EnsureMediaFramework();
  // Rescans the plugin paths so that newly installed elements can be found.
  gst_update_registry();
}

}  // namespace platform
