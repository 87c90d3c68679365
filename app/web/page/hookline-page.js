// The page's side of the game, joined to the front of hookline.js. Before main() it turns the
// page address into the command line's options, fetches a script the address names, and
// loads the saved data from the browser's storage; afterwards it copies the saves back after
// every write, runs a frame when the page is hidden, and carries host messages.
// No destructuring in loops here: emscripten's JS minifier (3.1.6) mangles it.
//   index.html?autoplay&level=3&seed=7&trace&script=tests/win.txt
// Each address parameter is an option: "name=value" is "--name value", a bare "name" is
// "--name"; "trace" sends the trace lines to the console; "script" is fetched from the page's
// server into the page's own files.
Module.hookline = (function () {
  const saveFolder = '/save';
  const scriptFile = '/page/script.txt';
  const traceFile = '/page/trace.jsonl';  // WebApp links it to the console
  let ended = null;

  function argumentsFrom(search) {
    const args = [];
    const fetches = [];
    new URLSearchParams(search).forEach(function (value, name) {
      if (name === 'trace') {
        args.push('--trace', traceFile);
      } else if (name === 'script') {
        args.push('--script', scriptFile);
        fetches.push(value);
      } else {
        args.push('--' + name);
        if (value !== '') args.push(value);
      }
    });
    return { args: args, fetches: fetches };
  }

  // The saved data lives in MEMFS under /save while the page runs. Every store write that
  // returns copies the folder's files to two places at once: IndexedDB, the lasting store,
  // and localStorage, which the browser keeps even when the page goes away right after the
  // write (a reload or a closed tab aborts IndexedDB transactions not yet committed). Each copy
  // carries a number that grows with every save; loading takes the newer copy of each file.
  const databaseName = 'hookline';
  const storeName = 'files';
  const quickPrefix = 'hookline-save:';
  let database = null;
  let saveNumber = 0;
  const savedPaths = {};

  function openDatabase(done) {
    const request = indexedDB.open(databaseName, 1);
    request.onupgradeneeded = function () { request.result.createObjectStore(storeName); };
    request.onsuccess = function () { done(null, request.result); };
    request.onerror = function () { done(request.error, null); };
  }

  function filesIn(folder) {
    return FS.readdir(folder).filter(function (name) { return name !== '.' && name !== '..'; })
      .map(function (name) { return folder + '/' + name; })
      .filter(function (path) { return FS.isFile(FS.stat(path).mode); });
  }

  function toBase64(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }

  function fromBase64(text) {
    const chars = atob(text);
    const bytes = new Uint8Array(chars.length);
    for (let i = 0; i < chars.length; ++i) bytes[i] = chars.charCodeAt(i);
    return bytes;
  }

  function saveQuickly(path, number, bytes) {
    try {
      localStorage.setItem(quickPrefix + path, number + ':' + toBase64(bytes));
    } catch (error) {
      console.error('hookline: the saved data could not be copied to localStorage:', error);
    }
  }

  // Every file, each time: the saves are one small file.
  function saveToBrowserStorage() {
    const number = ++saveNumber;
    const transaction = database === null ? null : database.transaction(storeName, 'readwrite');
    const store = transaction === null ? null : transaction.objectStore(storeName);
    const present = {};
    filesIn(saveFolder).forEach(function (path) {
      present[path] = true;
      savedPaths[path] = true;
      const bytes = FS.readFile(path);
      saveQuickly(path, number, bytes);
      if (store !== null) store.put({ number: number, bytes: bytes }, path);
    });
    Object.keys(savedPaths).forEach(function (path) {
      if (present[path]) return;
      delete savedPaths[path];
      localStorage.removeItem(quickPrefix + path);
      if (store !== null) store.delete(path);
    });
    if (transaction === null) return;
    transaction.onerror = function () {
      console.error('hookline: the saved data could not be copied to IndexedDB:', transaction.error);
    };
    if (transaction.commit) transaction.commit();
  }

  // path -> { number, bytes }, the newer of the two copies.
  function loadQuickCopies(files) {
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (key.indexOf(quickPrefix) !== 0) continue;
      const value = localStorage.getItem(key);
      const colon = value.indexOf(':');
      const number = Number(value.slice(0, colon));
      const path = key.slice(quickPrefix.length);
      if (!files[path] || files[path].number < number) files[path] = { number: number, bytes: fromBase64(value.slice(colon + 1)) };
    }
  }

  function writeLoaded(files) {
    Object.keys(files).forEach(function (path) {
      FS.writeFile(path, files[path].bytes);
      savedPaths[path] = true;
      saveNumber = Math.max(saveNumber, files[path].number);
    });
  }

  function loadFromBrowserStorage() {
    FS.mkdir(saveFolder);
    addRunDependency('hookline-saves');
    const files = {};
    const loaded = function () {
      try {
        loadQuickCopies(files);
      } catch (error) {
        console.error('hookline: the saved data in localStorage could not be read:', error);
      }
      writeLoaded(files);
      removeRunDependency('hookline-saves');
    };
    openDatabase(function (error, db) {
      if (error) {
        console.error('hookline: no IndexedDB; the saved data is kept in localStorage only:', error);
        loaded();
        return;
      }
      database = db;
      const cursor = db.transaction(storeName, 'readonly').objectStore(storeName).openCursor();
      cursor.onsuccess = function () {
        const entry = cursor.result;
        if (!entry) {
          loaded();
          return;
        }
        files[entry.key] = { number: entry.value.number, bytes: new Uint8Array(entry.value.bytes) };
        entry.continue();
      };
      cursor.onerror = function () {
        console.error('hookline: the saved data could not be read from IndexedDB:', cursor.error);
        loaded();
      };
    });
  }

  function fetchScript(url) {
    addRunDependency('hookline-script');
    fetch(url)
      .then(function (response) {
        if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
        return response.text();
      })
      .then(function (text) { FS.writeFile(scriptFile, text); })
      .catch(function (error) { console.error('hookline: the script could not be fetched:', error.message); })
      .finally(function () { removeRunDependency('hookline-script'); });
  }

  // Only while a run goes on: not before main() has started one, nor after it ended.
  function leaving() {
    if (Module.calledRun && ended === null) Module._hookline_page_hidden();
  }

  const fromAddress = argumentsFrom(location.search);
  Module.arguments = (Module.arguments || []).concat(fromAddress.args);
  Module.preRun = [].concat(Module.preRun || [], function () {
    FS.mkdirTree('/page');
    loadFromBrowserStorage();
    fromAddress.fetches.forEach(fetchScript);
  });
  document.addEventListener('visibilitychange', function () { if (document.visibilityState === 'hidden') leaving(); });
  window.addEventListener('pagehide', leaving);

  // The page's host: a page with a host of its own replaces fromGame (returning true for a
  // call it handles) and sends its messages with toGame. By default every call is shown on
  // the console (analytics at info level) and left to the game's host simulation.
  const host = {
    fromGame: function (className, method, args) {
      const line = 'host: ' + className + '.' + method + ' ' + JSON.stringify(args);
      if (typeof args[0] === 'string' && args[0].indexOf('Analytics.') === 0) console.info(line); else console.debug(line);
      return false;
    },
    toGame: function (message) { Module.ccall('hookline_host_post', null, ['string'], [message]); },
  };

  return {
    host: host,
    saveToBrowserStorage: saveToBrowserStorage,
    // The run is over: it ended (a quit, --frames, --until) or could not start (the reason is
    // on the console).
    runEnded: function (code) {
      ended = code;
      if (code !== 0 && Module.setStatus) Module.setStatus('The game stopped (' + code + '); the console says why.');
      if (Module.onRunEnded) Module.onRunEnded(code);
    },
    // How long the game's last frames took (milliseconds, oldest first).
    frameTimes: function () {
      const times = [];
      for (let i = 0, n = Module._hookline_frame_count(); i < n; ++i) times.push(Module._hookline_frame_ms(i));
      return times;
    },
    // A saved value as text ("" when not set).
    pref: function (key) { return Module.ccall('hookline_pref_text', 'string', ['string'], [key]); },
    argumentsFrom: argumentsFrom,
  };
})();
