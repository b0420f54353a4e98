// The benchmark of «Составить из списка...» (crossword-generate) against the
// npm package crossword-layout-generator, on the same Russian word lists.
// Run by scripts/bench-generator.sh, which fetches both word sources and the
// package into a temporary folder; see docs/performance.md.
//
//   node generator-bench.mjs --cli PATH --npm DIR --trainer WordLists.cpp --klavaro ru.words
//                            --work DIR [--lists 20] [--sizes 10,15,20,25,30,40] [--markdown FILE]

import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const listsPerSize = Number(args.lists ?? 20);
const sizes = (args.sizes ?? '10,15,20,25,30,40').split(',').map(Number);
const side = 20;

// Words as the letter pad types them, 4 to 10 letters, each once.
function normalise(words) {
  const seen = new Set();
  for (const w of words) {
    const word = w.trim().toLowerCase().replaceAll('ё', 'е');
    if (/^[а-я]{4,10}$/.test(word)) seen.add(word);
  }
  return [...seen].sort();
}

function trainerWords(file) {
  const text = fs.readFileSync(file, 'utf8');
  const start = text.indexOf('kRussianWords');
  const end = text.indexOf('};', start);
  return normalise([...text.slice(start, end).matchAll(/u"([^"]*)"/g)].map((m) => m[1]));
}

function klavaroWords(file) {
  return normalise(fs.readFileSync(file, 'utf8').split(/\r?\n/));
}

// mulberry32: the lists are the same on every run.
function random(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function drawList(words, size, seed) {
  const next = random(seed);
  const pool = words.slice();
  const list = [];
  for (let i = 0; i < size && pool.length > 0; ++i) list.push(pool.splice(Math.floor(next() * pool.length), 1)[0]);
  return list;
}

// What a grid of letters shows: pieces, runs that are no placed word,
// crossings, density.
function readGrid(cells, rows, cols, placed) {
  const at = (r, c) => (r >= 0 && c >= 0 && r < rows && c < cols ? cells[r][c] : '');
  let letters = 0, pieces = 0, crossings = 0, stray = 0;
  const seen = cells.map((row) => row.map(() => false));
  for (let r = 0; r < rows; ++r)
    for (let c = 0; c < cols; ++c) {
      if (!at(r, c)) continue;
      ++letters;
      if (at(r, c - 1) || at(r, c + 1)) if (at(r - 1, c) || at(r + 1, c)) ++crossings;
      if (seen[r][c]) continue;
      ++pieces;
      const stack = [[r, c]];
      seen[r][c] = true;
      while (stack.length) {
        const [y, x] = stack.pop();
        for (const [dy, dx] of [[1, 0], [-1, 0], [0, 1], [0, -1]])
          if (at(y + dy, x + dx) && !seen[y + dy][x + dx]) {
            seen[y + dy][x + dx] = true;
            stack.push([y + dy, x + dx]);
          }
      }
    }
  const words = new Set(placed.map((p) => `${p.row},${p.col},${p.down ? 'd' : 'a'},${p.word.length}`));
  for (let r = 0; r < rows; ++r)
    for (let c = 0; c < cols; ++c)
      for (const down of [false, true]) {
        const [dr, dc] = down ? [1, 0] : [0, 1];
        if (!at(r, c) || at(r - dr, c - dc)) continue;
        let n = 0;
        while (at(r + dr * n, c + dc * n)) ++n;
        if (n >= 2 && !words.has(`${r},${c},${down ? 'd' : 'a'},${n}`)) ++stray;
      }
  return { letters, pieces, crossings, stray, density: letters / Math.max(1, rows * cols) };
}

function runOurs(file) {
  const out = spawnSync(args.cli, [file, '-'], { encoding: 'utf8' });
  const m = /placed (\d+)\/(\d+)\s+crossings\/word ([\d.]+)\s+pieces (\d+)\s+stray (\d+)\s+density ([\d.]+)\s+area (\d+)x(\d+)\s+time ([\d.]+) s/.exec(out.stdout);
  if (!m) throw new Error(`crossword-generate said: ${out.stdout} ${out.stderr}`);
  const [placed, given, , pieces, stray, density, rows, cols, time] = m.slice(1).map(Number);
  return { placed, given, crossingsPerWord: Number(m[3]), pieces, stray, density, fits: placed === given && rows <= side && cols <= side, time };
}

const require = createRequire(path.join(args.npm, 'package.json'));
const clg = require(args.npm);

function runNpm(words) {
  const quiet = console.log;
  console.log = () => {}; // the package prints every word it scores
  const started = process.hrtime.bigint();
  const layout = clg.generateLayout(words.map((answer, i) => ({ answer, clue: `Вопрос ${i + 1}` })));
  const time = Number(process.hrtime.bigint() - started) / 1e9;
  console.log = quiet;
  const placed = layout.result
    .filter((w) => w.orientation === 'across' || w.orientation === 'down')
    .map((w) => ({ word: w.answer, row: w.starty - 1, col: w.startx - 1, down: w.orientation === 'down' }));
  const rows = layout.rows, cols = layout.cols;
  const cells = Array.from({ length: rows }, () => Array(cols).fill(''));
  for (const p of placed)
    for (let k = 0; k < p.word.length; ++k) cells[p.row + (p.down ? k : 0)][p.col + (p.down ? 0 : k)] = p.word[k];
  const grid = readGrid(cells, rows, cols, placed);
  return {
    placed: placed.length, given: words.length, crossingsPerWord: placed.length ? grid.crossings / placed.length : 0,
    pieces: grid.pieces, stray: grid.stray, density: grid.density,
    fits: placed.length === words.length && rows <= side && cols <= side, time,
  };
}

function summary(runs) {
  const sum = (f) => runs.reduce((s, r) => s + f(r), 0);
  const times = runs.map((r) => r.time).sort((a, b) => a - b);
  const p95 = times[Math.min(times.length - 1, Math.ceil(0.95 * times.length) - 1)];
  return {
    placed: (100 * sum((r) => r.placed)) / sum((r) => r.given),
    fits: sum((r) => (r.fits ? 1 : 0)),
    onePiece: sum((r) => (r.pieces === 1 ? 1 : 0)),
    stray: sum((r) => r.stray),
    crossings: sum((r) => r.crossingsPerWord) / runs.length,
    density: sum((r) => r.density) / runs.length,
    mean: sum((r) => r.time) / runs.length,
    p95,
    lists: runs.length,
  };
}

const sources = [
  { name: 'trainer', words: trainerWords(args.trainer) },
  { name: 'klavaro', words: klavaroWords(args.klavaro) },
];
fs.mkdirSync(args.work, { recursive: true });
const rows = [];
for (const [s, source] of sources.entries()) {
  for (const size of sizes) {
    const ours = [], theirs = [];
    for (let i = 0; i < listsPerSize; ++i) {
      const words = drawList(source.words, size, 1000003 * (s + 1) + 1009 * size + i);
      const file = path.join(args.work, `${source.name}-${size}-${i}.txt`);
      fs.writeFileSync(file, words.map((w, j) => `${w} — Вопрос ${j + 1}`).join('\n') + '\n');
      ours.push(runOurs(file));
      theirs.push(runNpm(words));
    }
    rows.push({ source: `${source.name} (${source.words.length} words)`, size, ours: summary(ours), theirs: summary(theirs) });
    process.stderr.write(`${source.name} ${size}: done\n`);
  }
}

const f1 = (x) => x.toFixed(1), f2 = (x) => x.toFixed(2);
const cell = (r) => `${f1(r.placed)} % | ${r.fits}/${r.lists} | ${r.onePiece}/${r.lists} | ${r.stray} | ${f2(r.crossings)} | ${f2(r.density)} | ${f2(r.mean)} / ${f2(r.p95)}`;
const lines = [
  '| Words from | Words a list | Generator | Words placed | Lists whole in 20 × 20 | Lists in one piece | Stray runs | Crossings per word | Density | Time, s (mean / p95) |',
  '|---|---|---|---|---|---|---|---|---|---|',
];
for (const r of rows) {
  lines.push(`| ${r.source} | ${r.size} | crossword-generate | ${cell(r.ours)} |`);
  lines.push(`| ${r.source} | ${r.size} | crossword-layout-generator | ${cell(r.theirs)} |`);
}
const table = lines.join('\n');
console.log(table);
if (args.markdown) fs.writeFileSync(args.markdown, table + '\n');
