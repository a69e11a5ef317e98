#!/usr/bin/env python3
"""The address forms against Python's ipaddress module.

Usage: address_forms_oracle.py PRINT_ADDRESS_FORMS [COUNT]

Sends COUNT addresses (the ends of the range, each octet at its ends with
the others random, and random addresses) to the program, one decimal a line,
and checks each line it prints against what ipaddress makes of the address.
"""
import ipaddress
import random
import subprocess
import sys


def addresses(count):
    rng = random.Random(31)
    edges = [0, 0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0xC0A80101]
    for shift in (24, 16, 8, 0):
        for value in (0, 1, 9, 10, 99, 100, 127, 128, 254, 255):
            for _ in range(20):
                other = rng.getrandbits(32) & ~(0xFF << shift)
                edges.append(other | value << shift)
    yield from edges
    for _ in range(count - len(edges)):
        yield rng.getrandbits(32)


def expected(value):
    ip = ipaddress.IPv4Address(value)
    packed = ip.packed.hex().upper()
    binary = format(ip, "b")
    return [
        str(int(ip)),
        str(ip),
        packed,
        "0x" + packed,
        ".".join(binary[i:i + 8] for i in range(0, 32, 8)),
        "::ffff:" + str(ip),
        ip.reverse_pointer,
    ]


def main():
    program = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 300000
    values = list(addresses(count))
    run = subprocess.run([program], input="".join(f"{v}\n" for v in values),
                         capture_output=True, text=True, check=True)
    lines = run.stdout.split("\n")
    if lines[-1] != "":
        print("the output does not end with a line break")
        return 1
    lines.pop()
    if len(lines) != len(values):
        print(f"{len(values)} addresses sent, {len(lines)} lines back")
        return 1
    failures = 0
    for value, line in zip(values, lines):
        forms = line.split("\t")
        want = expected(value)
        mapped = ipaddress.IPv6Address(forms[5]) if len(forms) == 7 else None
        if forms != want or mapped.ipv4_mapped != ipaddress.IPv4Address(value):
            failures += 1
            if failures <= 10:
                print(f"{value}: got {forms}, expected {want}")
    print(f"{len(values)} addresses, {failures} differ from ipaddress")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
