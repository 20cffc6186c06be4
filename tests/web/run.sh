#!/usr/bin/env bash
# The browser test (make test-web): installs its driver from the npm registry
# when missing, then plays the built page (build/web/site) in the system's
# Chromium against the desktop's headless run (build/default/sunnyward).
# Pictures of both runs land in build/web/shots.
set -euo pipefail
cd "$(dirname "$0")"
if [ ! -d node_modules/playwright-core ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
node --test page.test.js
