// Serves a folder (the page, build/web) over HTTP with the types a browser needs for it.
//   node scripts/web/serve.mjs DIR [--port N] [--lan]
// Listens on 127.0.0.1 only (this machine), unless --lan is given: then on every network
// interface, so a phone on the same network can open the page; anyone on that network can
// then fetch the page's files (the game, its resources), and nothing else. Port 0 picks a free
// one. Prints the address on the first line of its output.
import { createServer } from 'node:http';
import { createReadStream, statSync } from 'node:fs';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { networkInterfaces } from 'node:os';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png', '.json': 'application/json',
  '.txt': 'text/plain; charset=utf-8', '.css': 'text/css; charset=utf-8',
};

export function serve(folder, { port = 8080, lan = false } = {}) {
  const root = resolve(folder);
  const server = createServer((request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400, { 'Content-Type': 'text/plain' }).end('bad address\n');
      return;
    }
    // No way out of the folder: the joined path must stay below it.
    let file = normalize(join(root, path));
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      if (statSync(file).isDirectory()) file = join(file, 'index.html');
      const size = statSync(file).size;
      response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream', 'Content-Length': size,
                                'Cache-Control': 'no-cache' });
      createReadStream(file).pipe(response);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    }
  });
  return new Promise((done) => {
    server.listen(port, lan ? '0.0.0.0' : '127.0.0.1', () => done(server));
  });
}

function lanAddresses(port) {
  return Object.values(networkInterfaces()).flat()
    .filter((a) => a && a.family === 'IPv4' && !a.internal)
    .map((a) => `http://${a.address}:${port}/`);
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const args = process.argv.slice(2);
  const folder = args.find((a, i) => !a.startsWith('--') && args[i - 1] !== '--port') || 'build/web';
  const portAt = args.indexOf('--port');
  const lan = args.includes('--lan');
  const server = await serve(folder, { port: portAt >= 0 ? Number(args[portAt + 1]) : 8080, lan });
  const { port } = server.address();
  console.log(`Hookline is at http://localhost:${port}/`);
  if (lan) {
    for (const address of lanAddresses(port)) console.log(`  on this network: ${address}`);
    console.log('  (every device on this network can load the page while this runs; Ctrl+C stops it)');
  } else {
    console.log('  (this machine only; --lan serves it to the local network too; Ctrl+C stops it)');
  }
}
