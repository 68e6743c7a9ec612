#!/usr/bin/env python3
"""Names the process and the Wine module behind an address of a Wine fault report.

Usage: wine_fault_module.py ADDRESS   (hexadecimal, as Wine prints it)

The programs built here are 32-bit: an address above 4 GB lies in a 64-bit process, which can
only be one of Wine's own (its services, driver host, desktop and so on). Wine loads its own
modules at the base their files ask for, so the module is found by comparing the address with
each module's base and size; addr2line names the function when the module has line numbers.
"""
import glob
import os
import struct
import subprocess
import sys

# Wine's modules that run inside one helper process only.
HOSTS = {
    "ntoskrnl.exe": "winedevice.exe, Wine's driver host, which its services start",
    "mountmgr.sys": "winedevice.exe, Wine's driver host",
    "winebus.sys": "winedevice.exe, Wine's driver host",
    "hidclass.sys": "winedevice.exe, Wine's driver host",
    "plugplay.exe": "plugplay.exe, Wine's device-notification service",
    "services.exe": "services.exe, Wine's service manager",
    "explorer.exe": "explorer.exe, Wine's desktop",
    "winedbg.exe": "winedbg.exe, Wine's debugger",
    "rpcss.exe": "rpcss.exe, Wine's COM service",
    "wineboot.exe": "wineboot.exe, Wine's session start",
}


def module_folders(bits):
    name = "x86_64-windows" if bits == 64 else "i386-windows"
    patterns = ["/usr/lib/*/wine/" + name, "/usr/lib/wine/" + name, "/usr/lib64/wine/" + name,
                "/opt/wine*/lib*/wine/" + name, "/usr/local/lib*/wine/" + name]
    return [d for p in patterns for d in glob.glob(p)]


def image_range(path):
    """The preferred base and size of a PE file, or None."""
    with open(path, "rb") as f:
        head = f.read(4096)
    if head[:2] != b"MZ" or len(head) < 0x40:
        return None
    pe = struct.unpack_from("<I", head, 0x3C)[0]
    if pe + 24 + 64 > len(head) or head[pe:pe + 4] != b"PE\0\0":
        return None
    optional = pe + 24
    magic = struct.unpack_from("<H", head, optional)[0]
    if magic == 0x20B:
        base = struct.unpack_from("<Q", head, optional + 24)[0]
    elif magic == 0x10B:
        base = struct.unpack_from("<I", head, optional + 28)[0]
    else:
        return None
    size = struct.unpack_from("<I", head, optional + 56)[0]
    return base, size


def find_module(address, bits):
    for folder in module_folders(bits):
        for path in sorted(glob.glob(os.path.join(folder, "*"))):
            if bits == 32 and path.lower().endswith((".exe", ".com")):
                continue  # every 32-bit program asks for the same base: the one running is ours
            try:
                found = image_range(path)
            except OSError:
                continue
            if found and found[0] <= address < found[0] + found[1]:
                return path, found[0]
    return None, None


def function_at(path, address):
    try:
        out = subprocess.run(["addr2line", "-f", "-e", path, hex(address)], capture_output=True,
                             text=True, timeout=30).stdout.split("\n")
    except (OSError, subprocess.SubprocessError):
        return ""
    return out[0] if out and out[0] and out[0] != "??" else ""


def describe(address):
    bits = 64 if address >= 1 << 32 else 32
    path, base = find_module(address, bits)
    if bits == 32:
        if not path:
            return "in the 32-bit program under test"
        return "in Wine's %s (32-bit), inside the program under test or a 32-bit helper" % os.path.basename(path)
    if not path:
        return "in a 64-bit process, one of Wine's own helpers, not the 32-bit program under test"
    name = os.path.basename(path)
    where = "%s+0x%x" % (name, address - base)
    function = function_at(path, address)
    if function:
        where += " (%s)" % function
    host = HOSTS.get(name.lower(), "one of Wine's own 64-bit helper processes")
    return ("in a 64-bit process, not the 32-bit program under test: %s, in %s" % (where, host))


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().split("\n")[2], file=sys.stderr)
        return 2
    try:
        address = int(sys.argv[1], 16)
    except ValueError:
        print("not a hexadecimal address: %s" % sys.argv[1], file=sys.stderr)
        return 2
    print(describe(address))
    return 0


if __name__ == "__main__":
    sys.exit(main())
