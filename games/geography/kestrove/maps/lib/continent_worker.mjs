// A continent map's work in a thread of its own (convert.mjs): its frames
// searched, or one frame laid out whole and checked.
import { parentPort, workerData } from 'node:worker_threads';
import { contextOf, layOut } from './continent.mjs';
import { candidateFrames } from './framing.mjs';
import { readLabels, readNameLines } from './program.mjs';
import { Atlas, readCountries } from './source.mjs';

const { atlasPath, namesPath, continent, frame } = workerData;
const atlas = new Atlas(readCountries(atlasPath));
const ctx = contextOf(atlas, readLabels(), continent, readNameLines(namesPath)[continent.picture]);
const log = (line) => parentPort.postMessage({ log: line });
parentPort.postMessage({ result: frame ? layOut(ctx, frame) : candidateFrames(ctx, log) });
