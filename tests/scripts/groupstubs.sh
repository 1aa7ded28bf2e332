# Stand-ins for the system's group tools, sourced by the package's tests: the
# maintainer scripts run with them first on the PATH, so that no run touches
# the users and groups of the machine the tests run on.
#   make_group_stubs <folder>
# getent knows the group zelvano-pro once addgroup made it (a mark in
# <folder>/groups); chgrp to that group gives the file this user's own group
# (any other group, by number, as the system does); every call is logged in
# <folder>/calls.
make_group_stubs() {
  local bin=$1
  mkdir -p "$bin"
  : > "$bin/groups"
  : > "$bin/calls"
  cat > "$bin/getent" << STUB
#!/bin/sh
echo "getent \$*" >> "$bin/calls"
[ "\$1" = group ] && grep -qx "\$2" "$bin/groups" && echo "\$2:x:999:" && exit 0
exit 2
STUB
  cat > "$bin/addgroup" << STUB
#!/bin/sh
echo "addgroup \$*" >> "$bin/calls"
for a; do name=\$a; done
echo "\$name" >> "$bin/groups"
STUB
  cat > "$bin/chgrp" << STUB
#!/bin/sh
echo "chgrp \$*" >> "$bin/calls"
group=\$1
shift
case \$group in
*[!0-9]*) grep -qx "\$group" "$bin/groups" || { echo "chgrp: invalid group: \$group" >&2; exit 1; }; group=\$(id -g) ;;
esac
exec /bin/chgrp "\$group" "\$@"
STUB
  chmod +x "$bin/getent" "$bin/addgroup" "$bin/chgrp"
}
