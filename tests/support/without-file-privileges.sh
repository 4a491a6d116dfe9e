#!/bin/sh
# Runs a test as the user who started it; where that user is root, without the two capabilities
# that let root read any file and search any folder. An unreadable file or a folder that cannot
# be searched is then as real in a test as it is for a user.
drop=--bounding-set=-dac_override,-dac_read_search
if [ "$(id -u)" = 0 ] && setpriv "$drop" true 2>/dev/null; then
    exec setpriv "$drop" "$@"
fi
exec "$@"
