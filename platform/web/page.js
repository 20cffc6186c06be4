// Starts the game in the page: the settings folder is kept in the browser's
// storage (IndexedDB) and read back before the game starts; the canvas takes
// the page's size; options come from the query string (?seed=1&lang=ja&pattern=0;
// &held=1 holds the game's clock at 0 until Module._engine_hold_at moves it).
"use strict";

(function () {
  const status = document.getElementById("status");
  const settingsFolder = "/settings";
  let saving = false;

  function gameArguments() {
    const query = new URLSearchParams(window.location.search);
    const args = ["--size", `${window.innerWidth}x${window.innerHeight}`];
    for (const name of ["seed", "lang", "pattern"]) {
      if (query.has(name)) {
        args.push(`--${name}`, query.get(name));
      }
    }
    return args;
  }

  // Writes the settings folder back to the browser's storage.
  function saveSettings() {
    if (saving || !Module.FS) {
      return;
    }
    saving = true;
    Module.FS.syncfs(false, (error) => {
      saving = false;
      if (error) {
        console.log(`Sunnyward: settings not saved: ${error}`);
      } else {
        window.sunnywardSaves = (window.sunnywardSaves || 0) + 1;
      }
    });
  }

  window.Module = {
    canvas: document.getElementById("canvas"),
    preRun: [
      () => {
        const FS = Module.FS;
        FS.mkdir(settingsFolder);
        FS.mount(Module.IDBFS, {}, settingsFolder);
        Module.addRunDependency("settings");
        FS.syncfs(true, (error) => {
          if (error) {
            console.log(`Sunnyward: no saved settings: ${error}`);
          }
          Module.removeRunDependency("settings");
        });
      },
    ],
    onRuntimeInitialized: () => {
      status.remove();
      Module.callMain(gameArguments());
    },
    onGameStarted: () => {
      if (new URLSearchParams(window.location.search).has("held")) {
        Module._engine_hold_at(0);
      }
      window.sunnywardStarted = true;
      setInterval(saveSettings, 2000);
    },
    onAbort: (what) => failed(`abort: ${what}`),
    print: (text) => console.log(text),
    printErr: (text) => console.log(text),
    setStatus: (text) => {
      if (status.isConnected && text) {
        status.textContent = text;
      }
    },
  };

  // A failure (an uncaught C++ exception, an abort) is kept for whoever
  // waits on the page, so that it is reported at once, not as a timeout.
  const failed = (what) => {
    window.sunnywardFailed = window.sunnywardFailed || String(what);
  };
  window.addEventListener("error", (event) => failed(event.message || event.error));
  window.addEventListener("unhandledrejection", (event) => failed(event.reason));

  // The game's state (running scene, node tree with screen boxes), for tests.
  window.sunnywardState = () => JSON.parse(Module.ccall("engine_state", "string", [], []));

  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") {
      saveSettings();
    }
  });
  window.addEventListener("pagehide", saveSettings);
})();
