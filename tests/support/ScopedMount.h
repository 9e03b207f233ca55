#pragma once
// A file system mounted over a test's folder for one scope, to meet failures on the real
// thing: a small tmpfs to fill (a full disk), or the folder bound onto itself read-only (a
// card whose lock switch is on; root ignores permissions, not a read-only mount). Needs
// root: where mounting is refused, mounted() is false and the test skips.
#include <cstddef>
#include <string>

namespace testsupport {

class ScopedMount {
public:
  enum class Kind { Tmpfs, ReadOnlyBind };
  // `folder` must exist; a tmpfs hides what it holds, a read-only bind shows it unchanged.
  ScopedMount(Kind kind, const std::string& folder, size_t tmpfsBytes = 64 * 1024);
  ~ScopedMount();
  ScopedMount(const ScopedMount&) = delete;
  ScopedMount& operator=(const ScopedMount&) = delete;

  bool mounted() const { return m_mounted; }
  const std::string& folder() const { return m_folder; }

  // Writes a file into the mounted tmpfs until no byte more fits.
  void FillUp() const;

private:
  std::string m_folder;
  bool m_mounted = false;
};

}  // namespace testsupport
