// Reads an 8-bit RGB or RGBA PNG (what Chromium's and the game's screenshots are) into RGBA
// pixels, for comparing pictures in the browser test.
import { inflateSync } from 'node:zlib';

export function readPng(buffer) {
  let at = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  while (at < buffer.length) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString('ascii', at + 4, at + 8);
    const body = buffer.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const depth = body[8];
      const colour = body[9];
      if (depth !== 8 || (colour !== 2 && colour !== 6) || body[12] !== 0) {
        throw new Error(`PNG: only 8-bit RGB or RGBA without interlace (depth ${depth}, colour type ${colour})`);
      }
      channels = colour === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? rows[y * stride + x - channels] : 0;
      const b = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
      let v = line[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - b);
        const pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      rows[y * stride + x] = v & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; ++i) {
    for (let k = 0; k < 3; ++k) rgba[i * 4 + k] = rows[i * channels + k];
    rgba[i * 4 + 3] = channels === 4 ? rows[i * channels + 3] : 255;
  }
  return { width, height, rgba };
}

// The share of pixels of `a` with no pixel of like colour (every channel within `tolerance`) at
// the same place in `b` or up to `reach` pixels beside it, and the same from `b` to `a`: the
// larger of the two. Edges that two renderers smooth or place a pixel apart do not count. The
// rectangle `skip` ({ x, y, width, height }) is left out.
export function differentShare(a, b, tolerance, skip = null, reach = 1) {
  if (a.width !== b.width || a.height !== b.height) {
    throw new Error(`the pictures differ in size: ${a.width}x${a.height} and ${b.width}x${b.height}`);
  }
  return Math.max(oneWay(a, b, tolerance, skip, reach), oneWay(b, a, tolerance, skip, reach));
}

function oneWay(a, b, tolerance, skip, reach) {
  const skipped = (x, y) => skip && x >= skip.x && x < skip.x + skip.width && y >= skip.y && y < skip.y + skip.height;
  const like = (i, j) => Math.abs(a.rgba[i] - b.rgba[j]) <= tolerance && Math.abs(a.rgba[i + 1] - b.rgba[j + 1]) <= tolerance &&
    Math.abs(a.rgba[i + 2] - b.rgba[j + 2]) <= tolerance;
  let different = 0;
  let compared = 0;
  for (let y = 0; y < a.height; ++y) {
    for (let x = 0; x < a.width; ++x) {
      if (skipped(x, y)) continue;
      ++compared;
      const i = (y * a.width + x) * 4;
      let found = false;
      for (let dy = -reach; dy <= reach && !found; ++dy) {
        for (let dx = -reach; dx <= reach && !found; ++dx) {
          const bx = x + dx;
          const by = y + dy;
          if (bx >= 0 && by >= 0 && bx < b.width && by < b.height) found = like(i, (by * b.width + bx) * 4);
        }
      }
      if (!found) ++different;
    }
  }
  return different / compared;
}
