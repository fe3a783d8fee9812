# SPDX-License-Identifier: MIT
# CHANGELOG.md as a Debian changelog (what lintian reads in share/doc/PACKAGE/changelog.gz):
# each "## VERSION - YYYY-MM-DD" heading an entry, each "- " line an item, its indented lines
# the item's continuation. awk -v package=P -v maintainer="NAME <MAIL>" -v out=FILE -f this.
function weekday(y, m, d) {  # Zeller's congruence: 0 is a Saturday
    if (m < 3) { m += 12; y-- }
    return (d + int(13 * (m + 1) / 5) + y + int(y / 4) - int(y / 100) + int(y / 400)) % 7
}
function closeEntry() {
    if (version != "") printf "\n -- %s  %s\n\n", maintainer, stamp > out
}
BEGIN {
    split("Sat Sun Mon Tue Wed Thu Fri", day)
    split("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec", month)
}
/^## [0-9.]+ - [0-9]+-[0-9]+-[0-9]+$/ {
    closeEntry()
    version = $2
    split($4, date, "-")
    stamp = sprintf("%s, %02d %s %s 00:00:00 +0000", day[weekday(date[1] + 0, date[2] + 0, date[3] + 0) + 1],
                    date[3] + 0, month[date[2] + 0], date[1])
    printf "%s (%s) unstable; urgency=medium\n\n", package, version > out
    next
}
version != "" && /^- / { printf "  * %s\n", substr($0, 3) > out; next }
version != "" && /^  [^ ]/ { printf "    %s\n", substr($0, 3) > out; next }
END { closeEntry() }
