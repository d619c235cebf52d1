// The page around the game: loading bar, canvas scaled to the window, the
// hidden text field for typed letters, Web Audio for sounds and music, the
// rooms folder kept in the browser's storage, and the messages shown when the
// game cannot start or has ended.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const canvas = $('canvas'), stage = $('stage'), typing = $('typing');
  const ROOMS = '/game/Kambariai', SHIPPED = '/shipped/Kambariai';
  // The music rendered when the site was built.
  const TRACKS = [@WEB_TRACKS@];

  function showMessage(text) {
    $('loading').hidden = true;
    $('message-text').textContent = text;
    $('message').hidden = false;
    $('again').focus();
  }
  $('again').addEventListener('click', () => location.reload());

  if (typeof WebAssembly !== 'object' || typeof indexedDB === 'undefined') {
    showMessage('This browser cannot run Pelnorat: it needs WebAssembly and IndexedDB. ' +
                'A current Chromium, Firefox or Safari can run it.');
    window.Module = {noInitialRun: true, preRun: [], locateFile: () => 'none'};
    return;
  }

  // ---- the canvas: as large as the window allows, its 4:3 shape kept ----
  function fit() {
    // The keys are listed below, beyond the window's bottom edge.
    const width = document.fullscreenElement === stage ? innerWidth : document.documentElement.clientWidth;
    const scale = Math.max(0.25, Math.min(width / 800, innerHeight / 600));
    canvas.style.width = Math.floor(800 * scale) + 'px';
    canvas.style.height = Math.floor(600 * scale) + 'px';
  }
  addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  fit();

  // ---- typed letters ----
  function focusTyping() { if (document.activeElement !== typing) typing.focus({preventScroll: true}); }
  canvas.addEventListener('mousedown', () => setTimeout(focusTyping, 0));
  function handTyped(text) {
    if (text) Module.ccall('pelnorat_typed', null, ['string'], [text]);
  }

  // ---- sound ----
  const audio = {
    context: null, sounds: [], tracks: new Map(), music: null, source: null,
    open() {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return false;
      try { this.context = new Context(); } catch (e) { return false; }
      // Browsers keep sound off until the player presses a key or clicks.
      const wake = () => { if (this.context.state !== 'running') this.context.resume(); };
      for (const type of ['keydown', 'mousedown', 'touchstart']) addEventListener(type, wake, true);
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
    // A track is fetched and decoded once; the promise is kept.
    decoded(url) {
      if (!this.tracks.has(url)) {
        this.tracks.set(url, fetch(url)
          .then((r) => { if (!r.ok) throw new Error(url + ': ' + r.status); return r.arrayBuffer(); })
          .then((bytes) => this.context.decodeAudioData(bytes))
          .catch((e) => { console.warn('Pelnorat: the music ' + url + ' cannot be played (' + e.message + ')'); return null; }));
      }
      return this.tracks.get(url);
    },
    openMusic(url, length) {
      if (!TRACKS.includes(url)) return false;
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

  // ---- the rooms folder in the browser's storage ----
  // A save creates and renames files in the folder, which changes its time:
  // looked at with every frame, so each save is stored within a tick, however
  // the game wrote it.
  let storing = false, storeAgain = false, roomsTime = 0;
  function roomsFolderTime() {
    try { return FS.stat(ROOMS).mtime.getTime(); } catch (e) { return 0; }
  }
  function storeChangedRooms() {
    const time = roomsFolderTime();
    if (time === roomsTime) return;
    roomsTime = time;
    storeRooms();
  }
  function storeRooms() {
    if (storing) { storeAgain = true; return; }
    storing = true;
    FS.syncfs(false, (error) => {
      storing = false;
      if (error) console.warn('Pelnorat: the rooms could not be stored in this browser (' + error + ')');
      if (storeAgain) { storeAgain = false; storeRooms(); }
      else page.stored += 1;
    });
  }
  // Shipped rooms join the stored folder only where it does not hold them yet,
  // so rooms a player built and the list they extended are never overwritten.
  function copyShippedRooms() {
    if (!FS.analyzePath(SHIPPED).exists) return;
    for (const name of FS.readdir(SHIPPED)) {
      if (name === '.' || name === '..' || FS.analyzePath(ROOMS + '/' + name).exists) continue;
      FS.writeFile(ROOMS + '/' + name, FS.readFile(SHIPPED + '/' + name));
    }
  }

  const page = {
    frames: 0, firstFrameAt: 0, stored: 0, audio,
    frameShown() {
      storeChangedRooms();
      if (page.frames++ === 0) {
        page.firstFrameAt = performance.now();
        $('loading').hidden = true;
        focusTyping();
      }
    },
    listenToText() {
      typing.addEventListener('input', (e) => {
        if (e.isComposing) return;
        handTyped(typing.value);
        typing.value = '';
      });
      typing.addEventListener('compositionend', () => { handTyped(typing.value); typing.value = ''; });
      focusTyping();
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
      audio.stopMusic();
      showMessage('Pelnorat has ended.');
    },
  };

  function setStatus(text) {
    const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (m) $('loading-bar').style.width = (100 * Number(m[1]) / Number(m[2])).toFixed(1) + '%';
  }

  window.Module = {
    canvas, pelnorat: page,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    setStatus,
    preRun: [() => {
      FS.mkdirTree(ROOMS);
      FS.mount(IDBFS, {}, ROOMS);
      addRunDependency('stored rooms');
      FS.syncfs(true, (error) => {
        if (error) console.warn('Pelnorat: rooms saved in this browser cannot be read (' + error + ')');
        removeRunDependency('stored rooms');
      });
    }],
    onRuntimeInitialized: () => {
      copyShippedRooms();
      roomsTime = roomsFolderTime();
      $('loading-bar').style.width = '100%';
    },
    onAbort: (what) => showMessage('Pelnorat stopped because of an error: ' + what),
  };
  addEventListener('error', (e) => {
    if (page.frames === 0) showMessage('This browser cannot run Pelnorat (' + e.message + ').');
  });
})();
