#!/usr/bin/env python3
"""Sends ArtDmx packets of 512 levels (channel i at i mod 256) to a host.

Usage: artdmx_send.py SUB_UNI COUNT [HOST [PORT]]
"""
import socket
import struct
import sys


def packet(sequence, sub_uni):
    levels = bytes(i % 256 for i in range(512))
    head = b"Art-Net\0" + struct.pack("<H", 0x5000) + bytes([0, 14, sequence, 0, sub_uni, 0])
    return head + struct.pack(">H", len(levels)) + levels


def main():
    sub_uni = int(sys.argv[1], 0)
    count = int(sys.argv[2])
    host = sys.argv[3] if len(sys.argv) > 3 else "127.0.0.1"
    port = int(sys.argv[4]) if len(sys.argv) > 4 else 6454
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as sender:
        for sequence in range(1, count + 1):
            sender.sendto(packet(sequence, sub_uni), (host, port))


if __name__ == "__main__":
    main()
