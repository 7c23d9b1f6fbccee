#!/usr/bin/env bash
# Runs a program with address randomisation off, where the system allows that.
if setarch --addr-no-randomize true 2>/dev/null; then exec setarch --addr-no-randomize "$@"; fi
exec "$@"
