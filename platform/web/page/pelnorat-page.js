// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the game: downloads the game with a bar that counts every
// byte, scales the canvas to the window, keeps the keys from the page, lays
// out the touch buttons, plays sounds and music through Web Audio, keeps the
// rooms folder and the settings in the browser's storage (and says when it
// cannot), exports and imports the rooms as one file, and speaks to the
// player when the game cannot start or has ended.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const canvas = $('canvas'), stage = $('stage'), typing = $('typing');
  const ROOMS = '/game/Kambariai', SHIPPED = '/shipped/Kambariai', SETTINGS = '/settings';
  // How long the browser's storage may take to answer before the game goes on
  // without it: a store that ends in "quota exceeded" is never answered.
  const STORAGE_WAIT_MS = 4000;

  // ---- what the player is told: one sentence each ----
  const SAY = {
    oldBrowser: 'This browser is too old to play Pelnorat: please open the page in a current Firefox, Chrome, Edge or Safari.',
    offline: 'Pelnorat could not be downloaded because the connection failed: please check your connection and reload the page.',
    missing: 'A file of Pelnorat is missing from this site (it may be being updated): please reload the page in a few minutes.',
    broken: 'A file of Pelnorat arrived damaged: please reload the page, and if that does not help, clear this site\'s data in the browser\'s settings.',
    noStart: 'Pelnorat could not start in this browser: please reload the page, or open it in a current Firefox or Chrome.',
    stopped: 'Pelnorat stopped after an error: please reload the page to play again.',
    ended: 'Pelnorat has ended: press the button to play again.',
    blocked: 'This browser does not let Pelnorat store anything, so the rooms you save and your options last only until you leave: allow this site to keep data in the browser\'s settings, or export your rooms (below the picture) before you leave.',
    full: 'This browser\'s storage for this site is full, so the rooms you save and your options may be lost when you leave: free some space by clearing other sites\' data, or export your rooms (below the picture) before you leave.',
    failing: 'This browser\'s storage is not answering, so the rooms you save and your options may be lost when you leave: reload the page, or export your rooms (below the picture) before you leave.',
    notStored: 'Your last change could not be kept in this browser, so it lasts only until you leave: export your rooms (below the picture) to keep them in a file.',
    imported: (n) => `${n} files of rooms were imported; the game starts again with them.`,
    badImport: 'That file holds no Pelnorat rooms: choose a file made with "Export my rooms".',
  };

  function showMessage(text) {
    $('loading').hidden = true;
    $('message-text').textContent = text;
    $('message').hidden = false;
    $('again').focus();
  }
  $('again').addEventListener('click', () => location.reload());
  function showNotice(text) {
    $('notice-text').textContent = text;
    $('notice').hidden = false;
  }
  $('notice-close').addEventListener('click', () => { $('notice').hidden = true; focusGame(); });

  if (typeof WebAssembly !== 'object' || typeof indexedDB === 'undefined' || typeof fetch !== 'function' ||
      typeof ReadableStream !== 'function' || typeof Promise.prototype.finally !== 'function') {
    showMessage(SAY.oldBrowser);
    return;
  }
  let site;
  try { site = JSON.parse($('site-files').textContent); } catch (e) { site = null; }
  if (!site || !site.files) { showMessage(SAY.missing); return; }

  // ---- the canvas: as large as the window allows, its 4:3 shape kept ----
  function fit() {
    const full = document.fullscreenElement === stage;
    const width = full ? innerWidth : document.documentElement.clientWidth;
    const scale = Math.max(0.25, Math.min(width / 800, innerHeight / 600));
    canvas.style.width = Math.floor(800 * scale) + 'px';
    canvas.style.height = Math.floor(600 * scale) + 'px';
  }
  addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  fit();

  // ---- the keys belong to the game ----
  // The game listens to the whole window, wherever the focus is. Typed
  // letters come through the hidden field, which holds the focus; on a touch
  // screen the canvas holds it, so that no on-screen keyboard covers the
  // picture until the player asks for one.
  let touchLayout = false;
  function focusGame() {
    const target = touchLayout && document.activeElement !== typing ? canvas : typing;
    if (document.activeElement !== target) target.focus({preventScroll: true});
  }
  let running = false;
  const ownControl = (el) => el && el.closest('button, a, input, select, textarea, summary, label, [contenteditable]');
  const PAGE_KEYS = new Set(['Space', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'PageUp', 'PageDown',
                             'Home', 'End', 'Enter', 'Backspace', 'Escape']);
  const ownField = (el) => el && (el.id === 'import-file' || (el.tagName === 'INPUT' && el !== typing) ||
                                  el.tagName === 'TEXTAREA' || el.isContentEditable);
  document.addEventListener('keydown', (e) => {
    // Tab moves the focus on through the page: the game has no use for it.
    if (e.code === 'Tab') { e.stopPropagation(); return; }
    // The game's own field scrolls nothing and must take a typed space.
    if (!running || e.target === typing || ownField(e.target)) return;
    // A page's button takes Space and Enter as a press, for itself alone.
    if (ownControl(e.target) && (e.code === 'Space' || e.code === 'Enter')) { e.stopPropagation(); return; }
    // Space, the arrows and the rest never scroll the page or press a
    // button while the game runs; the game still hears them.
    if (PAGE_KEYS.has(e.code)) e.preventDefault();
  }, true);
  document.addEventListener('keyup', (e) => {
    if (e.code === 'Tab') { e.stopPropagation(); return; }
    if (!running || e.target === typing || ownField(e.target)) return;
    if (ownControl(e.target) && (e.code === 'Space' || e.code === 'Enter')) { e.stopPropagation(); return; }
    if (PAGE_KEYS.has(e.code)) e.preventDefault();
  }, true);
  // A click or tap anywhere but on the page's own controls gives the keys
  // back to the game.
  document.addEventListener('pointerdown', (e) => {
    if (e.pointerType === 'touch') useTouchLayout();
    if (!running || ownControl(e.target) && e.target !== typing) return;
    setTimeout(focusGame, 0);
  }, true);

  function handTyped(text) {
    if (text && running) Module.ccall('pelnorat_typed', null, ['string'], [text]);
  }

  // ---- touch: the buttons press the game's keys ----
  function press(button, down) {
    if (button.classList.contains('held') === down) return;
    button.classList.toggle('held', down);
    const init = {code: button.dataset.code, key: button.dataset.key, bubbles: true, cancelable: true};
    dispatchEvent(new KeyboardEvent(down ? 'keydown' : 'keyup', init));
  }
  function useTouchLayout() {
    if (touchLayout) return;
    touchLayout = true;
    document.body.classList.add('touch');
    $('touch').hidden = false;
  }
  for (const button of document.querySelectorAll('#touch button[data-code]')) {
    button.addEventListener('pointerdown', (e) => {
      e.preventDefault();
      button.setPointerCapture(e.pointerId);
      press(button, true);
    });
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) button.addEventListener(type, () => press(button, false));
    button.addEventListener('contextmenu', (e) => e.preventDefault());
  }
  // The on-screen keyboard comes up for the field that hears typed letters.
  $('show-keyboard').addEventListener('click', () => typing.focus());
  if (matchMedia('(pointer: coarse)').matches && !matchMedia('(pointer: fine)').matches) useTouchLayout();

  // ---- sound ----
  const audio = {
    context: null, sounds: [], tracks: new Map(), music: null, source: null,
    open() {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return false;
      try { this.context = new Context(); } catch (e) { return false; }
      // Browsers keep sound off until the player presses a key or clicks.
      const wake = () => { if (this.context.state !== 'running') this.context.resume(); };
      for (const type of ['keydown', 'mousedown', 'touchstart', 'pointerdown']) addEventListener(type, wake, true);
      return true;
    },
    loadSound(index, samples, frames, channels, rate) {
      const buffer = this.context.createBuffer(channels, frames, rate);
      for (let c = 0; c < channels; ++c) {
        const out = buffer.getChannelData(c);
        for (let i = 0; i < frames; ++i) out[i] = samples[i * channels + c] / 32768;
      }
      this.sounds[index] = buffer;
    },
    playSound(index) {
      const buffer = this.sounds[index];
      if (!buffer) return;
      const source = this.context.createBufferSource();
      source.buffer = buffer;
      source.connect(this.context.destination);
      source.start();
    },
    // A track is fetched and decoded once; the promise is kept. Music that
    // cannot be had leaves the game silent, never stopped.
    decoded(url) {
      if (!this.tracks.has(url)) {
        this.tracks.set(url, fetch(site.tracks[url])
          .then((r) => { if (!r.ok) throw new Error(url + ': ' + r.status); return r.arrayBuffer(); })
          .then((bytes) => this.context.decodeAudioData(bytes))
          .catch((e) => { console.warn('Pelnorat: the music ' + url + ' cannot be played (' + e.message + ')'); return null; }));
      }
      return this.tracks.get(url);
    },
    openMusic(url, length) {
      if (!site.tracks[url]) return false;
      this.stopMusic();
      this.music = {url, length, playing: false, startedAt: 0};
      this.decoded(url);
      return true;
    },
    // From the start; a track still on its way starts when it arrives, at the
    // point it would have reached.
    playMusic() {
      const music = this.music;
      if (!music) return;
      this.stopMusic();
      music.playing = true;
      music.startedAt = this.context.currentTime;
      this.decoded(music.url).then((buffer) => {
        if (!buffer || this.music !== music || !music.playing || this.source) return;
        const source = this.context.createBufferSource();
        source.buffer = buffer;
        source.connect(this.context.destination);
        // Round after round at the track's own length, without a gap.
        const round = music.length > 0 ? Math.min(music.length, buffer.duration) : buffer.duration;
        source.loop = true;
        source.loopEnd = round;
        source.start(0, Math.max(0, this.context.currentTime - music.startedAt) % round);
        this.source = source;
        page.musicStarted += 1;
      });
    },
    stopMusic() {
      if (this.music) this.music.playing = false;
      if (this.source) {
        this.source.stop();
        this.source.disconnect();
        this.source = null;
      }
    },
  };

  // ---- the browser's storage ----
  // The rooms folder and the settings folder are kept in IndexedDB. Its
  // answers are made trustworthy here: an error is passed on as an error
  // (never as success), a write the browser aborts (a full quota) fails the
  // store, and a store that has no answer in time fails too. The game's own
  // saves wait on a store when they sync a file, and so learn of a failure.
  const storage = {
    state: 'unknown',  // then 'kept', 'blocked', 'full' or 'failing'
    pending: new Set(),
    fail(error) { for (const finish of [...this.pending]) finish(error); },
    kindOf(error) {
      const name = error && error.name || '';
      const text = String(error && error.message || error || '');
      if (name === 'QuotaExceededError' || /quota/i.test(text)) return 'full';
      if (name === 'SecurityError' || name === 'InvalidStateError' || /denied|not allowed|security/i.test(text)) return 'blocked';
      return 'failing';
    },
  };
  function guardIdbfs() {
    const openDb = (name, callback) => {
      if (IDBFS.dbs[name]) return callback(null, IDBFS.dbs[name]);
      let request;
      try {
        request = indexedDB.open(name, IDBFS.DB_VERSION);
      } catch (e) {
        return callback(e);
      }
      // A database that cannot be made (no room for it) fails the opening
      // with the reason of the aborted upgrade.
      let upgradeError = null;
      request.onupgradeneeded = (e) => {
        e.target.transaction.addEventListener('abort', (a) => { upgradeError = a.target.error; });
        const db = e.target.result;
        const store = db.objectStoreNames.contains(IDBFS.DB_STORE_NAME)
          ? e.target.transaction.objectStore(IDBFS.DB_STORE_NAME) : db.createObjectStore(IDBFS.DB_STORE_NAME);
        if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', {unique: false});
      };
      request.onsuccess = () => {
        const db = request.result;
        // Every transaction's abort (the quota's way of failing) fails the
        // stores waiting on it.
        const transaction = db.transaction.bind(db);
        db.transaction = (...args) => {
          const t = transaction(...args);
          t.addEventListener('abort', () => storage.fail(t.error || new Error('the storage aborted a write')));
          return t;
        };
        IDBFS.dbs[name] = db;
        callback(null, db);
      };
      request.onerror = (e) => {
        e.preventDefault();
        callback(upgradeError || request.error || new Error('the storage cannot be opened'));
      };
      request.onblocked = () => callback(new Error('the storage is held by another page'));
    };
    IDBFS.getDB = openDb;
    const sync = IDBFS.syncfs;
    IDBFS.syncfs = (mount, populate, callback) => {
      // A storage known to be out of use is not asked again: what the game
      // writes stays in memory, as the player has been told.
      if (storage.state !== 'unknown' && storage.state !== 'kept') return callback(null);
      let done = false;
      const finish = (error) => {
        if (done) return;
        done = true;
        clearTimeout(timer);
        storage.pending.delete(finish);
        callback(error || null);
      };
      const timer = setTimeout(() => finish(new Error('the storage did not answer')), STORAGE_WAIT_MS);
      storage.pending.add(finish);
      try {
        sync(mount, populate, finish);
      } catch (e) {
        finish(e);
      }
    };
  }
  function storageFailed(error, when) {
    console.warn('Pelnorat: the browser\'s storage failed ' + when + ' (' + (error && error.message || error) + ')');
    const kind = storage.kindOf(error);
    if (storage.state === 'unknown' || storage.state === 'kept') storage.state = kind;
    return kind;
  }

  // A save creates and renames files in a kept folder, which changes its
  // time: looked at with every frame, so each save is stored within a tick,
  // however the game wrote it.
  let storing = false, storeAgain = false, keptTime = 0;
  function keptFoldersTime() {
    let time = 0;
    for (const folder of [ROOMS, SETTINGS]) {
      try { time = Math.max(time, FS.stat(folder).mtime.getTime()); } catch (e) { /* not there: nothing kept */ }
    }
    return time;
  }
  function storeChanges() {
    const time = keptFoldersTime();
    if (time === keptTime) return;
    keptTime = time;
    if (storage.state !== 'kept') {
      showNotice(SAY.notStored);
      return;
    }
    store();
  }
  function store(then, atStart) {
    if (storing) { storeAgain = true; return; }
    storing = true;
    FS.syncfs(false, (error) => {
      storing = false;
      if (error) {
        const kind = storageFailed(error, atStart ? 'at start' : 'while storing');
        showNotice(atStart ? SAY[kind] : SAY.notStored);
      }
      if (storeAgain) { storeAgain = false; store(then); return; }
      page.stored += 1;
      if (then) then(error);
    });
  }
  // Shipped rooms join the stored folder only where it does not hold them yet,
  // so rooms a player built and the list they extended are never overwritten.
  // Returns how many were copied.
  function copyShippedRooms() {
    let copied = 0;
    if (!FS.analyzePath(SHIPPED).exists) return copied;
    for (const name of FS.readdir(SHIPPED)) {
      if (name === '.' || name === '..' || FS.analyzePath(ROOMS + '/' + name).exists) continue;
      FS.writeFile(ROOMS + '/' + name, FS.readFile(SHIPPED + '/' + name));
      copied += 1;
    }
    return copied;
  }
  function loadKept() {
    guardIdbfs();
    for (const folder of [ROOMS, SETTINGS]) {
      FS.mkdirTree(folder);
      FS.mount(IDBFS, {}, folder);
    }
    addRunDependency('kept rooms and settings');
    FS.syncfs(true, (error) => {
      if (error) storageFailed(error, 'at start');
      else storage.state = 'kept';
      removeRunDependency('kept rooms and settings');
    });
  }

  // ---- rooms to and from one file (a tar archive) ----
  const TAR_BLOCK = 512;
  function tarOf(files) {
    const encoder = new TextEncoder();
    const parts = [];
    const field = (header, offset, length, text) => header.set(encoder.encode(text).subarray(0, length), offset);
    for (const {name, data} of files) {
      const header = new Uint8Array(TAR_BLOCK);
      field(header, 0, 100, name);
      field(header, 100, 8, '0000644\0');
      field(header, 108, 8, '0000000\0');
      field(header, 116, 8, '0000000\0');
      field(header, 124, 12, data.length.toString(8).padStart(11, '0') + '\0');
      field(header, 136, 12, '00000000000\0');
      field(header, 148, 8, '        ');
      header[156] = 0x30;  // a regular file
      field(header, 257, 8, 'ustar\x0000');
      let sum = 0;
      for (const b of header) sum += b;
      field(header, 148, 8, sum.toString(8).padStart(6, '0') + '\0 ');
      parts.push(header, data, new Uint8Array((TAR_BLOCK - data.length % TAR_BLOCK) % TAR_BLOCK));
    }
    parts.push(new Uint8Array(2 * TAR_BLOCK));
    return new Blob(parts, {type: 'application/x-tar'});
  }
  function filesOfTar(bytes) {
    const decoder = new TextDecoder();
    const text = (offset, length) => decoder.decode(bytes.subarray(offset, offset + length)).replace(/\0.*$/s, '');
    const files = [];
    for (let at = 0; at + TAR_BLOCK <= bytes.length;) {
      const name = text(at, 100);
      if (!name) break;
      const size = parseInt(text(at + 124, 12).trim() || '0', 8);
      const type = bytes[at + 156];
      if (!Number.isFinite(size) || size < 0 || at + TAR_BLOCK + size > bytes.length) return null;
      if (type === 0x30 || type === 0) files.push({name, data: bytes.slice(at + TAR_BLOCK, at + TAR_BLOCK + size)});
      at += TAR_BLOCK + Math.ceil(size / TAR_BLOCK) * TAR_BLOCK;
    }
    return files;
  }
  // Names of the rooms folder's own files only: no folders, no way out of it.
  const roomFileName = (name) => /^[^/\\\0]{1,255}$/.test(name) && name !== '.' && name !== '..' && !/\.tmp$/.test(name);
  function exportRooms() {
    if (!running) return;
    const files = FS.readdir(ROOMS).filter(roomFileName)
      .filter((name) => FS.isFile(FS.stat(ROOMS + '/' + name).mode))
      .map((name) => ({name, data: FS.readFile(ROOMS + '/' + name)}));
    const link = document.createElement('a');
    link.href = URL.createObjectURL(tarOf(files));
    link.download = 'pelnorat-rooms.tar';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    page.exported = files.length;
  }
  // The imported rooms and list take the place of those in the browser; the
  // game starts again to read the list.
  async function importRooms(file) {
    const files = filesOfTar(new Uint8Array(await file.arrayBuffer()));
    const rooms = files && files.filter((f) => roomFileName(f.name));
    if (!rooms || !rooms.some((f) => f.name === 'info.MG')) {
      showNotice(SAY.badImport);
      return;
    }
    for (const name of FS.readdir(ROOMS).filter(roomFileName)) FS.unlink(ROOMS + '/' + name);
    for (const {name, data} of rooms) FS.writeFile(ROOMS + '/' + name, data);
    keptTime = keptFoldersTime();
    const restart = () => { sessionStorage.setItem('pelnorat-imported', String(rooms.length)); location.reload(); };
    if (storage.state === 'kept') store(restart);
    else showNotice(SAY.notStored);
  }
  $('export').addEventListener('click', exportRooms);
  $('import').addEventListener('click', () => $('import-file').click());
  $('import-file').addEventListener('change', (e) => {
    const file = e.target.files[0];
    e.target.value = '';
    if (file && running) importRooms(file);
  });

  // ---- what the game calls ----
  const page = {
    frames: 0, firstFrameAt: 0, downloadedAt: 0, stored: 0, musicStarted: 0, exported: 0, audio, storage,
    frameShown() {
      storeChanges();
      if (page.frames++ === 0) {
        page.firstFrameAt = performance.now();
        running = true;
        $('loading').hidden = true;
        focusGame();
        if (storage.state !== 'kept') showNotice(SAY[storage.state] || SAY.failing);
        const imported = sessionStorage.getItem('pelnorat-imported');
        if (imported) {
          sessionStorage.removeItem('pelnorat-imported');
          showNotice(SAY.imported(imported));
        }
      }
    },
    listenToText() {
      typing.addEventListener('input', (e) => {
        if (e.isComposing) return;
        handTyped(typing.value);
        typing.value = '';
      });
      typing.addEventListener('compositionend', () => { handTyped(typing.value); typing.value = ''; });
      focusGame();
    },
    // The texts on the canvas now, one a line.
    shownTexts: () => Module.UTF8ToString(Module._pelnorat_shown_texts()),
    toggleFullScreen() {
      if (document.fullscreenElement) {
        document.exitFullscreen().catch(() => {});
        return;
      }
      stage.requestFullscreen().catch(() => {
        const again = () => stage.requestFullscreen().catch(() => {});
        addEventListener('keyup', again, {once: true, capture: true});
        addEventListener('mouseup', again, {once: true, capture: true});
      });
    },
    ended() {
      running = false;
      audio.stopMusic();
      showMessage(SAY.ended);
    },
  };

  // ---- the download: every byte counted on the bar ----
  class LoadError extends Error {
    constructor(kind, detail) { super(detail); this.kind = kind; }
  }
  const bar = $('loading-bar');
  const progress = {
    total: 0, done: 0,
    add(n) {
      this.done += n;
      const share = this.total ? Math.min(1, this.done / this.total) : 0;
      bar.style.width = (100 * share).toFixed(1) + '%';
      bar.parentNode.setAttribute('aria-valuenow', String(Math.round(100 * share)));
    },
  };
  async function download(name) {
    const file = site.files[name];
    let response;
    try {
      response = await fetch(file.url);
    } catch (e) {
      throw new LoadError('offline', name + ': ' + e.message);
    }
    if (response.status === 404 || response.status === 410) throw new LoadError('missing', name + ': ' + response.status);
    if (!response.ok) throw new LoadError('offline', name + ': ' + response.status);
    const bytes = new Uint8Array(file.size);
    let at = 0;
    try {
      const reader = response.body.getReader();
      for (;;) {
        const {done, value} = await reader.read();
        if (done) break;
        if (at + value.length > file.size) throw new LoadError('broken', name + ': longer than ' + file.size);
        bytes.set(value, at);
        at += value.length;
        progress.add(value.length);
      }
    } catch (e) {
      throw e instanceof LoadError ? e : new LoadError('offline', name + ': ' + e.message);
    }
    if (at !== file.size) throw new LoadError('broken', name + ': ' + at + ' bytes of ' + file.size);
    // The name's hash is the content's: checked where the browser can.
    if (window.crypto && crypto.subtle && file.sha256) {
      const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
      const hex = Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
      if (hex !== file.sha256) throw new LoadError('broken', name + ': its content does not match its name');
    }
    return bytes;
  }

  const GAME = ['pelnorat.js', 'pelnorat.wasm', 'pelnorat.data'];
  progress.total = GAME.reduce((sum, name) => sum + site.files[name].size, 0);
  // The program is compiled as soon as it is in, while the data still comes.
  const compiled = download('pelnorat.wasm').then((bytes) =>
    WebAssembly.compile(bytes).catch((e) => { throw new LoadError('broken', 'pelnorat.wasm: ' + e.message); }));
  Promise.all([download('pelnorat.js'), compiled, download('pelnorat.data')]).then(([script, program, data]) => {
    page.downloadedAt = performance.now();
    window.Module = {
      canvas, pelnorat: page,
      instantiateWasm: (imports, receive) => {
        WebAssembly.instantiate(program, imports).then((instance) => receive(instance, program), (e) => {
          console.warn('Pelnorat cannot start its program: ' + e.message);
          showMessage(SAY.noStart);
        });
        return {};
      },
      getPreloadedPackage: () => data.buffer,
      locateFile: (name) => (site.files[name] ? site.files[name].url : name),
      print: (text) => console.log(text),
      printErr: (text) => console.error(text),
      preRun: [loadKept],
      onRuntimeInitialized: () => {
        // The shipped rooms are stored at once on a first visit: a storage
        // that cannot hold them is found out, and said, before the player
        // builds a room in it.
        const copied = copyShippedRooms();
        keptTime = keptFoldersTime();
        if (copied && storage.state === 'kept') store(null, true);
      },
      onAbort: (what) => {
        console.warn('Pelnorat stopped: ' + what);
        running = false;
        audio.stopMusic();
        showMessage(page.frames === 0 ? SAY.broken : SAY.stopped);
      },
    };
    const tag = document.createElement('script');
    tag.src = URL.createObjectURL(new Blob([script], {type: 'text/javascript'}));
    tag.onerror = () => showMessage(SAY.broken);
    document.body.appendChild(tag);
  }).catch((e) => {
    console.warn('Pelnorat could not be loaded: ' + e.message);
    showMessage(SAY[e.kind] || SAY.noStart);
  });
  addEventListener('error', (e) => {
    if (page.frames === 0 && $('message').hidden) showMessage(SAY.noStart);
  });
})();
