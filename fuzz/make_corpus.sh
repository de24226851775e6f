#!/usr/bin/env bash
# Writes the seed corpus in corpus/. Each file: three unit bytes
# (concentration, mass, volume), a mode byte (0: the boxes' texts joined by
# '|', molarity|volume|MW|mass; 1: four little-endian doubles), the data.
set -euo pipefail
dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/corpus"
rm -rf "$dir"
mkdir -p "$dir"

# texts NAME CONC MASS VOL TEXT
texts() {
    printf "\\x$(printf %02x "$2")\\x$(printf %02x "$3")\\x$(printf %02x "$4")\\x00" >"$dir/$1"
    printf '%s' "$5" >>"$dir/$1"
}
# doubles NAME CONC MASS VOL BYTES (printf escapes)
doubles() {
    printf "\\x$(printf %02x "$2")\\x$(printf %02x "$3")\\x$(printf %02x "$4")\\x01$5" >"$dir/$1"
}

texts start 0 0 0 '1|1000|45.8|45.8'
texts start_nanograms 0 5 0 '1|1000|45.8|45800000000'
texts start_nanomolar_microlitres 3 4 1 '1|1000|45.8|45.8'
texts typing_lone_point 0 0 0 '45.|1000|45.|4'
texts comma 1 3 0 '0,5|1000|45,8|22,9'
texts negative 0 0 0 '-2|1000|1e300|-2e+300'
texts overflow 0 0 0 '1e400|1000|1e300|1'
texts negative_overflow 2 1 1 '-1e400|-1e400|1e308|1e308'
texts extremes 0 0 0 '1e308|1e-308|5e-324|1e308'
texts subnormals 3 5 1 '2e-324|3e-324|2.2250738585072011e-308|4.9406564584124654e-324'
texts underflow_halfway 0 0 0 '2.4703282292062327e-324|2.4703282292062328e-324|1|1'
texts overflow_halfway 0 0 0 '1.7976931348623157e308|1.7976931348623158e308|1.7976931348623159e308|1'
texts errore 0 0 0 'errore||45.8|0'
texts blanks_and_controls 0 0 0 $' \t 7|5\n|\t5|5\r'
# Characters that copied text carries unseen, and their neighbours.
texts invisible_before 0 0 0 $'\xc2\xa012.5|\xe2\x80\xaf 1000|\xef\xbb\xbf\xe2\x80\x8e45.8|\t\xe2\x80\x8b-45,8'
texts invisible_direction 0 0 0 $'\xe2\x80\xaa12.5\xe2\x80\xac|\xe2\x80\xae\xe2\x80\x8f1e3|\xe2\x80\x89+45.8|\xe2\x80\xab\xe2\x80\xad45.8\xc2\xa0'
texts invisible_lookalikes 0 0 0 $'\xc2 5|\xe2\x80\x885|\xe2\x80\xa95|-\xc2\xa05'
texts non_latin_digits 0 0 0 '١٢|１２|٣|۴'
texts words 0 0 0 'inf|nan|infinity|-inf'
texts partial_forms 0 0 0 '0x1p3|1e|1e+|.e5'
texts signs 0 0 0 '-0|+0|-.5|+.5'
texts doubled_signs 0 0 0 '--5|+-5|- 5|-+.'
texts rounds_to_zero 0 0 0 '0.0000000000049|0.000000000005|1|1'
texts halves 0 0 0 '99999.5|9999.95|0.00099999995|12345.5'
texts decade_edges 0 0 0 '1000|0.001|10000|100000'
texts long_exponent 0 0 0 '1e-99999999999999999999|1e99999999999999999999|1e+0000000000000000000001|1'
texts leading_zeros 0 0 0 '00000000000000000000001e-20|0.00000000000000000000000000001e29|000.1|0e999999'
texts many_digits 0 0 0 '123456789012345678901234567890|0.123456789012345678901234567890|1|1'
texts two_points 0 0 0 '1.2.3|1,2,3|1.2,3|.,5'
texts exponent_case 0 0 0 '1E5|1e-5|2E+3|3e+'
texts tiny_results 3 0 1 '1000000000|1|1000000000|0.000000001'
texts huge_results 0 5 1 '0.000000001|0.000000001|0.000000001|1e300'
{
    printf '\x00\x00\x00\x00'
    printf '0.%0400d1e400|' 0
    printf '1%0400de-800|1|1' 0
} >"$dir/long_zeros"

doubles raw_start 0 0 0 '\x00\x00\x00\x00\x00\x00\xf0\x3f\x00\x00\x00\x00\x00\x40\x8f\x40\x66\x66\x66\x66\x66\xe6\x46\x40\x66\x66\x66\x66\x66\xe6\x46\x40'
doubles raw_nan_inf 0 0 0 '\x00\x00\x00\x00\x00\x00\xf8\x7f\x00\x00\x00\x00\x00\x00\xf0\x7f\x00\x00\x00\x00\x00\x00\xf0\xff\x00\x00\x00\x00\x00\x00\xf0\x3f'
doubles raw_subnormal_max 3 5 1 '\x01\x00\x00\x00\x00\x00\x00\x00\xff\xff\xff\xff\xff\xff\xef\x7f\x00\x00\x00\x00\x00\x00\x10\x00\x01\x00\x00\x00\x00\x00\x00\x00'
doubles raw_negative_zero 0 0 0 '\x00\x00\x00\x00\x00\x00\x00\x80\x00\x00\x00\x00\x00\x40\x8f\x40\x66\x66\x66\x66\x66\xe6\x46\x40\x00\x00\x00\x00\x00\x00\xf0\x3f'
doubles raw_far_apart 0 0 0 '\x59\xf3\xf8\xc2\x1f\x6e\xa5\x01\x9c\x75\x00\x88\x3c\xe4\x37\x7e\x9c\x75\x00\x88\x3c\xe4\x37\x7e\x59\xf3\xf8\xc2\x1f\x6e\xa5\x01'
doubles raw_short 2 2 0 '\x66\x66\x66\x66\x66\xe6\x46\x40'
