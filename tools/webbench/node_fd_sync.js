// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark runs under node on the computer's own files (NODERAWFS):
// there a file is synced by the system, at once. The browser's fd_sync, built
// for ASYNCIFY, waits on the mount of an in-memory file and has none here.
mergeInto(LibraryManager.library, {
  fd_sync__sig: 'ii',
  fd_sync: function(fd) {
    var stream = FS.getStream(fd);
    if (!stream) return {{{ cDefine('EBADF') }}};
    if (stream.nfd === undefined) return 0;
    try {
      require('fs').fsyncSync(stream.nfd);
    } catch (e) {
      return {{{ cDefine('EIO') }}};
    }
    return 0;
  },
});
