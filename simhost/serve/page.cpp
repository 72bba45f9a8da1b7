/*
 * Holds the two HTML pages as raw string literals, which Connection::Answer in server.cpp sends
 * unchanged. The index page asks /windows for a list and links to the viewer; the viewer opens
 * /socket/N, draws the frames it receives and sends back pointer and key messages. The scripts
 * therefore depend on names and layouts set elsewhere: the JSON fields of server.cpp and the byte
 * offsets of frames.h. A change there needs the same change here, and the compiler cannot notice a
 * mismatch.
 */
#include "simhost/serve/page.h"

namespace simhost::serve {

const std::string_view kIndexPage = R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Mirl cockpit</title>
<style>
  body { background: #1d2024; color: #e8e8e8; font: 18px "DejaVu Sans", sans-serif; margin: 2em; }
  a { color: #7fd0ff; }
  li { margin: 0.6em 0; }
  .size { color: #909090; font-size: 80%; margin-left: 0.5em; }
</style>
</head>
<body>
<h1>Mirl cockpit</h1>
<p>The panel's windows. Each opens live in a tab of its own.</p>
<ul id="windows"></ul>
<p id="status"></p>
<script>
fetch('/windows').then(r => r.json()).then(windows => {
  const list = document.getElementById('windows');
  for (const w of windows) {
    const item = document.createElement('li');
    const link = document.createElement('a');
    link.href = '/window/' + w.index;
    link.target = '_blank';
    link.textContent = w.title;
    link.className = 'window';
    const size = document.createElement('span');
    size.className = 'size';
    size.textContent = w.width + ' \u00d7 ' + w.height;
    item.append(link, size);
    list.append(item);
  }
  document.body.dataset.windows = windows.length;
}).catch(e => { document.getElementById('status').textContent = 'The cockpit does not answer: ' + e; });
</script>
</body>
</html>
)html";

// One page serves all windows: the script takes the index from the end of its address. PNG
// decoding is asynchronous, so each frame waits on the promise in "drawing"; otherwise a small
// later change could be painted under an older one. The canvas is resized only when the size
// differs, because resizing clears it. Pointer positions are scaled back to window pixels: on a
// canvas 800 wide shown at 1600, 100 becomes 50. Losing focus sends "release", as the key-up may
// go to another window. A closed socket is retried after 2 s, and joining again brings a whole
// picture.
const std::string_view kViewerPage = R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1, maximum-scale=1, user-scalable=no">
<title>Mirl cockpit</title>
<style>
  html, body { margin: 0; height: 100%; overflow: hidden; background: #000; }
  canvas { position: absolute; touch-action: none; user-select: none; -webkit-user-select: none;
           -webkit-touch-callout: none; }
  #bar { position: fixed; right: 6px; bottom: 6px; display: flex; gap: 6px; align-items: center;
         font: 14px "DejaVu Sans", sans-serif; color: #c8c8c8; opacity: 0.75; }
  #bar button, #bar a { font: inherit; color: inherit; background: #2a2e33; border: 1px solid #555;
                        border-radius: 4px; padding: 4px 10px; text-decoration: none; }
  #bar button.on { background: #3a6ea5; color: #fff; }
</style>
</head>
<body>
<canvas id="picture" width="1" height="1"></canvas>
<div id="bar">
  <span id="status">connecting</span>
  <button id="right" title="The next touch is a right click (pulls a knob)">right click</button>
  <a href="/" target="_blank" title="The panel's windows">windows</a>
</div>
<script>
const index = location.pathname.split('/').pop();
const canvas = document.getElementById('picture');
const pen = canvas.getContext('2d');
const status = document.getElementById('status');
const rightButton = document.getElementById('right');
let socket = null, drawing = Promise.resolve(), frames = 0, received = 0, answered = false;
let rightNext = false, holding = false;

function fit() {
  const scale = Math.min(innerWidth / canvas.width, innerHeight / canvas.height);
  const w = canvas.width * scale, h = canvas.height * scale;
  canvas.style.width = w + 'px';
  canvas.style.height = h + 'px';
  canvas.style.left = (innerWidth - w) / 2 + 'px';
  canvas.style.top = (innerHeight - h) / 2 + 'px';
}
addEventListener('resize', fit);

// A frame: a header, then rectangles of the window as PNG pictures, drawn in order.
async function draw(buffer) {
  const v = new DataView(buffer);
  if (v.getUint8(0) !== 1) return;
  const width = v.getUint16(2, true), height = v.getUint16(4, true), count = v.getUint16(6, true);
  const time = v.getFloat64(8, true);
  const parts = [];
  let at = 16;
  for (let i = 0; i < count; ++i) {
    const x = v.getUint16(at, true), y = v.getUint16(at + 2, true), length = v.getUint32(at + 8, true);
    const png = new Blob([new Uint8Array(buffer, at + 12, length)], {type: 'image/png'});
    parts.push([x, y, createImageBitmap(png)]);
    at += 12 + length;
  }
  const pictures = await Promise.all(parts.map(p => p[2]));
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
    fit();
  }
  pictures.forEach((picture, i) => { pen.drawImage(picture, parts[i][0], parts[i][1]); picture.close(); });
  ++frames;
  document.body.dataset.frames = frames;
  document.body.dataset.time = time;
}

function send(message) {
  if (socket && socket.readyState === WebSocket.OPEN) socket.send(JSON.stringify(message));
}

function connect() {
  const scheme = location.protocol === 'https:' ? 'wss://' : 'ws://';
  socket = new WebSocket(scheme + location.host + '/socket/' + index);
  socket.binaryType = 'arraybuffer';
  socket.onopen = () => { status.textContent = ''; };
  // What the page has seen lands in its body's data attributes, where a test can read it.
  socket.onmessage = e => {
    const seen = document.body.dataset;
    if (typeof e.data === 'string') {
      const said = JSON.parse(e.data);
      if (said.title) document.title = 'Mirl - ' + said.title;
      if (said.area !== undefined) {
        seen.area = said.area;
        seen.areaAfterFrame = received;
        answered = true;
      }
      return;
    }
    seen.received = ++received;
    if (answered) {
      answered = false;
      seen.areaFrameTime = new DataView(e.data).getFloat64(8, true);
    }
    drawing = drawing.then(() => draw(e.data)).catch(() => {});
  };
  socket.onclose = () => {
    status.textContent = 'no connection, trying again';
    setTimeout(connect, 2000);
  };
}
connect();

function pointAt(e) {
  const r = canvas.getBoundingClientRect();
  return {x: Math.floor((e.clientX - r.left) * canvas.width / r.width),
          y: Math.floor((e.clientY - r.top) * canvas.height / r.height)};
}
canvas.addEventListener('pointerdown', e => {
  if (!e.isPrimary) return;
  e.preventDefault();
  canvas.setPointerCapture(e.pointerId);
  const p = pointAt(e);
  const right = e.button === 2 || rightNext;
  rightNext = false;
  rightButton.classList.remove('on');
  holding = true;
  send({type: 'down', x: p.x, y: p.y, button: right ? 'right' : 'left'});
});
function letGo(e) {
  if (!e.isPrimary || !holding) return;
  holding = false;
  send({type: 'up'});
}
canvas.addEventListener('pointerup', letGo);
canvas.addEventListener('pointercancel', letGo);
canvas.addEventListener('contextmenu', e => e.preventDefault());
rightButton.addEventListener('click', () => {
  rightNext = !rightNext;
  rightButton.classList.toggle('on', rightNext);
});

function key(e, down) {
  if (e.code === 'Tab' || e.code === '' || e.metaKey) return;
  e.preventDefault();
  send({type: 'key', down: down, code: e.code, shift: e.shiftKey, ctrl: e.ctrlKey, alt: e.altKey, repeat: e.repeat});
}
addEventListener('keydown', e => key(e, true));
addEventListener('keyup', e => key(e, false));
addEventListener('blur', () => { holding = false; send({type: 'release'}); });
</script>
</body>
</html>
)html";

} // namespace simhost::serve
