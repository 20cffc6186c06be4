// The web page in the system's headless Chromium: it starts, is tapped
// through splash -> home -> waiting room -> room -> medical note with real
// touch events, and at each shot shows the same scene as the desktop's
// headless run of the same steps, its picture within a tolerance (fonts and
// GPU filtering differ a little).
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { execFileSync, spawnSync } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");
const { chromium } = require("playwright-core");
const { serve } = require("./server.js");

const REPO = path.resolve(__dirname, "../..");
const SITE = process.env.SUNNYWARD_WEB_SITE || path.join(REPO, "build/web/site");
const DESKTOP = process.env.SUNNYWARD_DESKTOP || path.join(REPO, "build/default/sunnyward");
const SHOTS = process.env.SUNNYWARD_WEB_SHOTS || path.join(REPO, "build/web/shots");
const OPTIONS = { seed: "1", pattern: "0", lang: "en" };
const FRAME = 1 / 60;
// Root mean square difference (0..1) allowed between the two pictures.
const MAX_DIFFERENCE = 0.06;
const READY_TIMEOUT = 120000;

// Waits (in the page) until `predicate(arg)` holds; a failure of the page
// ends the wait at once with its message.
function waitInPage(page, predicate, arg) {
  return page.waitForFunction(
    ({ source, value }) => {
      if (window.sunnywardFailed) {
        throw new Error(`the page failed: ${window.sunnywardFailed}`);
      }
      return new Function("value", `return (${source})(value);`)(value);
    },
    { source: predicate.toString(), value: arg },
    { timeout: READY_TIMEOUT, polling: "raf" },
  );
}

const started = (page) => waitInPage(page, () => window.sunnywardStarted === true);
const reached = (page, seconds) =>
  waitInPage(page, (t) => window.sunnywardState().time >= t - 1e-4, seconds);

function readSteps() {
  const text = fs.readFileSync(path.join(__dirname, "steps.txt"), "utf8");
  return text
    .split("\n")
    .map((line) => line.trim())
    .filter((line) => line && !line.startsWith("#"))
    .map((line) => line.split(/\s+/));
}

function findChromium() {
  if (process.env.CHROMIUM) {
    return process.env.CHROMIUM;
  }
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    const found = spawnSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" });
    if (found.status === 0 && found.stdout.trim()) {
      return found.stdout.trim();
    }
  }
  throw new Error("no Chromium on PATH (set CHROMIUM)");
}

// The desktop's headless run of the same steps: a picture and a state dump
// at every shot.
function runDesktop(steps, folder) {
  const script = steps
    .map((step) =>
      step[0] === "shot"
        ? `shot ${folder}/desktop-${step[1]}.png\ndump ${folder}/desktop-${step[1]}.json`
        : step.join(" "),
    )
    .join("\n");
  const args = ["--headless", "--script", "-"];
  for (const [name, value] of Object.entries(OPTIONS)) {
    args.push(`--${name}`, value);
  }
  execFileSync(DESKTOP, args, { input: script + "\n", stdio: ["pipe", "ignore", "inherit"] });
}

// Root mean square difference of two pictures, 0 (same) .. 1.
function difference(a, b) {
  const result = spawnSync("compare", ["-metric", "RMSE", a, b, "null:"], { encoding: "utf8" });
  const match = /\(([0-9.e-]+)\)/.exec(result.stderr);
  if (!match) {
    throw new Error(`compare failed: ${result.stderr}`);
  }
  return Number(match[1]);
}

let server;
let url;
let browser;

before(async () => {
  fs.mkdirSync(SHOTS, { recursive: true });
  ({ server, url } = await serve(SITE));
  browser = await chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: [
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--autoplay-policy=user-gesture-required",
    ],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

test("the page plays up to the medical note like the desktop", async () => {
  const steps = readSteps();
  runDesktop(steps, SHOTS);

  const context = await browser.newContext({
    viewport: { width: 480, height: 800 },
    hasTouch: true,
    deviceScaleFactor: 1,
  });
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(error.message));
  page.on("console", (message) => {
    if (/abort|exception|error/i.test(message.text()) && !/favicon|404/.test(message.text())) {
      problems.push(message.text());
    }
  });
  const touch = await context.newCDPSession(page);
  // The game is held at 0 and then moved from one step to the next: each
  // tap and picture happens at the very frame the desktop's script has it.
  await page.goto(`${url}?${new URLSearchParams({ ...OPTIONS, held: "1" })}`);
  await started(page);
  const state = () => page.evaluate(() => window.sunnywardState());
  const runTo = async (seconds) => {
    await page.evaluate((t) => Module._engine_hold_at(t), seconds);
    await reached(page, seconds);
  };

  let target = 0;
  for (const [command, ...args] of steps) {
    if (command === "wait") {
      target += Number(args[0]);
    } else if (command === "tap") {
      const [x, y] = args.map(Number);
      await runTo(target);
      await touch.send("Input.dispatchTouchEvent", {
        type: "touchStart",
        touchPoints: [{ x, y, id: 1 }],
      });
      await runTo(target + FRAME);
      await touch.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
      target += 2 * FRAME;
    } else if (command === "shot") {
      await runTo(target);
      const name = args[0];
      const webShot = path.join(SHOTS, `web-${name}.png`);
      await page.locator("canvas").screenshot({ path: webShot });
      const desktop = JSON.parse(fs.readFileSync(path.join(SHOTS, `desktop-${name}.json`)));
      assert.equal((await state()).running, desktop.running, `scene at shot ${name}`);
      const diff = difference(webShot, path.join(SHOTS, `desktop-${name}.png`));
      console.log(`shot ${name}: ${desktop.running}, difference ${diff.toFixed(4)}`);
      assert.ok(diff <= MAX_DIFFERENCE, `shot ${name} differs by ${diff} from the desktop's`);
    } else {
      throw new Error(`steps.txt: unknown command ${command}`);
    }
  }
  assert.deepEqual(problems, []);
  await context.close();
});

// The colour of one pixel of a picture, as ImageMagick names it.
function pixel(file, x, y) {
  return execFileSync("convert", [file, "-format", `%[pixel:p{${x},${y}}]`, "info:"], {
    encoding: "utf8",
  }).trim();
}

test("on a phone the page keeps its settings folder across a reload and refits when turned", async () => {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 },
    hasTouch: true,
    isMobile: true,
    deviceScaleFactor: 2,
  });
  const page = await context.newPage();
  await page.goto(`${url}?${new URLSearchParams(OPTIONS)}`);
  await started(page);
  const saves = await page.evaluate(() => {
    Module.FS.writeFile("/settings/kept.txt", "still here");
    return window.sunnywardSaves || 0;
  });
  await waitInPage(page, (n) => (window.sunnywardSaves || 0) > n, saves);
  await page.reload();
  await started(page);
  const kept = await page.evaluate(() =>
    Module.FS.readFile("/settings/kept.txt", { encoding: "utf8" }),
  );
  assert.equal(kept, "still here");

  // Turned to landscape: the portrait picture sits in the middle, bars beside it.
  const time = await page.evaluate(() => window.sunnywardState().time);
  await page.setViewportSize({ width: 844, height: 390 });
  await reached(page, time + 0.5);
  const turned = path.join(SHOTS, "web-phone-turned.png");
  await page.locator("canvas").screenshot({ path: turned });
  const bar = pixel(turned, 20, 390);
  assert.equal(bar, pixel(turned, 1668, 390), "the two bars have one colour");
  assert.notEqual(pixel(turned, 844, 390), bar, "the game's picture is in the middle");
  await context.close();
});
