// The anchor of bench_taxcode: codice-fiscale-js computing the codes of the
// people in the file named by the first argument (tab-separated: surname,
// given name, sex, day, month, year, place, province).
// It prints one line for each person: the code, or "-" where the library
// gives none. Then, for each line read from its input: "use" followed by
// person numbers (from 0) chooses the people to time; "round" computes their
// codes once and prints the nanoseconds one code took; anything else ends.
'use strict'
const fs = require('fs')
const readline = require('readline')
const { CodiceFiscale } = require('codice-fiscale-js')

const people = fs.readFileSync(process.argv[2], 'utf8').split('\n').filter(l => l !== '').map(line => {
  const [surname, name, gender, day, month, year, birthplace, birthplaceProvincia] = line.split('\t')
  return { surname, name, gender, day: Number(day), month: Number(month), year: Number(year), birthplace, birthplaceProvincia }
})

const codeOf = p => new CodiceFiscale(p).cf
const out = []
for (const p of people) {
  try {
    out.push(codeOf(p))
  } catch (e) {
    out.push('-')
  }
}
process.stdout.write(out.join('\n') + '\n')
if (out.every(code => code === '-')) process.exit(1)

let chosen = []
let sink = 0
const input = readline.createInterface({ input: process.stdin })
input.on('line', line => {
  const words = line.trim().split(' ')
  if (words[0] === 'use') {
    chosen = words.slice(1).map(n => people[Number(n)])
  } else if (words[0] === 'round' && chosen.length > 0) {
    const start = process.hrtime.bigint()
    for (const p of chosen) sink += codeOf(p).length
    const ns = Number(process.hrtime.bigint() - start) / chosen.length
    process.stdout.write(ns.toFixed(1) + '\n')
  } else {
    input.close()
  }
})
input.on('close', () => process.exit(sink >= 0 ? 0 : 1))
