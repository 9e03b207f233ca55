#!/usr/bin/python3
"""A read-only FUSE file system that shows a folder as it is, except that reading one of its
files fails (EIO) wherever a read touches a given byte range, as a worn card's bad sector
does. Runs in the foreground until it is unmounted or ended.

Usage: failing_reads_fs.py <folder> <mount point> <file, relative to the folder> <first byte> <bytes>
"""
import errno
import os
import sys

from fusepy import FUSE, FuseOSError, Operations


class FailingReads(Operations):
    def __init__(self, root, bad_file, first, count):
        self.root = root
        self.bad_file = "/" + bad_file.strip("/")
        self.first = first
        self.end = first + count

    def _real(self, path):
        return os.path.join(self.root, path.lstrip("/"))

    def getattr(self, path, fh=None):
        try:
            st = os.lstat(self._real(path))
        except OSError as e:
            raise FuseOSError(e.errno)
        keys = ("st_mode", "st_size", "st_nlink", "st_uid", "st_gid", "st_atime", "st_mtime", "st_ctime")
        return {k: getattr(st, k) for k in keys}

    def readdir(self, path, fh):
        return [".", ".."] + os.listdir(self._real(path))

    def statfs(self, path):
        st = os.statvfs(self._real(path))
        keys = ("f_bsize", "f_frsize", "f_blocks", "f_bfree", "f_bavail", "f_files", "f_ffree", "f_namemax")
        return {k: getattr(st, k) for k in keys}

    def open(self, path, flags):
        if flags & (os.O_WRONLY | os.O_RDWR):
            raise FuseOSError(errno.EROFS)
        return os.open(self._real(path), os.O_RDONLY)

    def read(self, path, size, offset, fh):
        if path == self.bad_file and offset < self.end and offset + size > self.first:
            raise FuseOSError(errno.EIO)
        return os.pread(fh, size, offset)

    def release(self, path, fh):
        os.close(fh)
        return 0


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    root, mount, bad_file, first, count = sys.argv[1:]
    # direct_io: every read reaches us, so a read that failed once fails again and no
    # read-ahead of the kernel fails a read in front of the range.
    FUSE(FailingReads(os.path.abspath(root), bad_file, int(first), int(count)), mount,
         foreground=True, nothreads=True, ro=True, direct_io=True)


if __name__ == "__main__":
    main()
