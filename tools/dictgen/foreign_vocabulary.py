"""Foreign words that Hungarian technical text uses as they are: English
words of computing, Unix command, file and variable names, names of
software, companies, formats and standards, and the names of the people
that manuals credit (with the common Hungarian given names and surnames).

Written from knowledge of the field, not from any word list. English words
are listed in lower case with the forms that English text really uses
(nouns with their plural, verbs with -s, -ed and -ing); names are written as
they are written, since the checker accepts a capitalised or all-capitals
form of a lower-case word but not the other way round.

The build gives each word the hyphenated endings (mkdir-rel, Ubuntu-n) and
leaves out lower-case words that look like a slip for a Hungarian word (see
build.foreign_entries); the Hungarian names take the Hungarian endings
directly (see build.hungarian_name_entries).
"""

# English nouns of computing and technical writing; each also stands in its
# regular plural (files, boxes, directories). Irregular plurals are among
# IRREGULAR below.
NOUNS = """
abbreviation abstraction accelerator accessor account accumulator
acknowledgement acronym action activation adapter adaptor addon address
addressee administrator advisory affinity agent aggregate aggregation alert
algorithm alias alignment allocation allocator allowance alternative amount
anchor animation annotation answer appendix appliance applet application
approach architecture archive argument arrow article artifact artefact
assembler assembly assertion asset assignment association attachment
attacker attempt attribute audience audit author authority
authentication authorization autocompletion backend backlog backport
backslash backspace backtrace backup badge balancer bandwidth banner bar
barrier baseline batch baud beacon behaviour behavior benchmark binary
binding bit bitfield bitmap bitmask bitrate blacklist blank block blocklist
blob blocker board body bookmark boolean boot bootloader bootstrap border
bottleneck bound boundary bracket branch breakpoint bridge broadcast
browser bucket buffer bug bugfix builder build bundle bus button byte
bytecode cable cache calculation calculator calendar call callback caller
callee camera candidate canvas capability capacity caption capture card
carriage case cast catalog catalogue category cell certificate chain
change changelog changeset channel chapter char character charset chart
chat check checkbox checker checkout checkpoint checksum chipset choice
chunk cipher ciphertext circle class classifier clause cleanup click client
clipboard clock clone closure cloud cluster code codebase codec codepage
codepoint coder collection collision colon color colour column combination
combo command comment commit committer comparison compatibility compiler
completion component compositor compression compressor computer
computation concept condition conductor config configuration conflict
connection connector console constant constraint constructor consumer
contact container content context contributor control controller
convention conversion converter cookie coordinate coprocessor copy
copyright core coredump corner correction count counter course cpu crash
credential criterion cron crontab cryptography cursor customer cutoff
cycle daemon dashboard data database datagram dataset date datum
deadline deadlock debugger debugging decimal declaration decoder decorator
decryption default definition delay delegate deletion delimiter delta
demo demon dependency deployment deprecation descendant description
descriptor design desktop destination destructor detail developer
development device diagnostic diagram dialog dialogue dictionary diff
digest digit dimension directive directory disk diskette display
distribution distro divider docstring document documentation domain
dongle download downstream draft drive driver dropdown dump duplicate
duration editor effect element ellipsis email embedding emulation
emulator enclosure encoder encoding encryption endpoint engine
enhancement entity entry enum enumeration environment epoch equation
error escape evaluation event example exception exclusion executable
execution exit expansion experiment expiration explorer exploit export
expression extension extent extractor facility factory failover failure
fallback fault feature feed feedback fetch field file filename filesystem
filter finder fingerprint firewall fix fixture flag flavor flavour folder
font footer footnote fork form format formatter formula forum fragment
frame framebuffer framework frequency frontend function gadget gallery
game gateway generation generator getter gigabyte glob glyph goal grammar
granularity graph grid group guard guest guide guideline hack hacker
handle handler handshake hardlink hash hashtable header headline heap
height helper heuristic hierarchy highlight hint histogram history hit
hook host hostname hotkey hotplug hub icon identifier identity image
implementation import improvement include increment indentation index
indicator infrastructure inheritance initialization initializer inode
input inquiry insertion installation installer instance instruction
integer integration integrity interface internal interpreter interrupt
intersection interval introduction invocation issue item iteration
iterator job journal kernel key keyboard keychain keymap keyring keystroke
keyword kilobyte label language laptop latency launcher layer layout leak
length level library licence license lifecycle limit limitation line
link linker list listener listing literal load loader locale location lock
lockfile log logfile logger login logo lookup loop machine macro
mailbox mailer maintainer maintenance manager manifest manpage manual map
mapper mapping margin marker mask master match matcher maximum megabyte
member membership memory mention menu merge message metadata method
metric middleware migration milestone minimum minute mirror mismatch mixer
mode model modem modification modifier module monitor motherboard mount
mountpoint mouse namespace navigation network newline node nonce notation
note notebook notice notification number object occurrence offset
opcode operand operation operator optimization optimisation option order
orientation origin outline output overflow overhead overlay override
overview owner ownership package packet padding page pager pagination pane
panel paragraph parameter parent parser partition partner passphrase
password paste patch path pattern pause payload peer penalty performance
period peripheral permission persistence phase phrase pipe pipeline pixel
placeholder platform player plot plugin pointer policy poll pool popup
port portability position post postfix precedence precision predicate
preference prefix preprocessor preset preview primitive printer priority
privilege probe problem procedure process processor profile profiler
program programmer progress project prompt proof property proposal
protection protocol prototype provider proxy pseudonym publisher pull
punctuation purpose push quantity query question queue quota quote race
range rank rate ratio reader readme realm reason receiver recipient record
recovery redirect redirection reducer reference refresh regexp region
register registration registry regression release reload remainder
reminder removal render renderer repeat replacement replica replication
reply report reporter repository representation request requirement
reservation reset resize resolution resolver resource response restart
restore restriction result resume retry return revision reviewer rewrite
ring role rollback root rotation route router routine row rule runlevel
runner runtime sample sandbox scale scaling scanner scenario schedule
scheduler schema scope score screen screensaver screenshot script
scroll scrollbar search second secret section sector security seed
segment selection selector semaphore sender sensor separator sequence
server service session setter setting setup shadow share shell shortcut
shutdown sidebar signal signature simulation simulator sink site size
sketch slash slice slider slot snapshot snippet socket software solution
sorter source space spacing specifier speed spinner
spreadsheet stack standard start state statement statistic status step
storage store strategy stream string struct structure stub style stylesheet
subcommand subdirectory subdomain subfolder subject submenu submission
submodule subnet subpackage subprocess subroutine subscriber subscription
subset substitution substring subsystem subtree subtype suffix suggestion
suite summary superblock superclass superuser supervisor supplement
support switch symbol symlink synchronization syntax system tab table
tablet tag tarball target task taskbar template tenant terabyte term
terminal terminator test tester text textbox texture theme thread
threshold throughput thumbnail ticket tile timeline timeout timer
timestamp timezone tip title toggle token tool toolbar toolbox toolchain
toolkit tooltip topic trace tracker trackpad traffic trailer transaction
transfer transformation transition translation translator transport trap
tree trigger troubleshooting truncation tunnel tuple tutorial tweak type
typo unit update upgrade upload upstream usage user username utility
validation validator value variable variant vector vendor verification
version view viewer violation visibility visitor volume vulnerability
wallpaper warning watcher watchdog waveform webcam webhook webpage website
weight whitelist whitespace widget width wildcard window wizard word
workaround worker workflow workload workspace workstation wrapper writer
zone
abstraction accessor adjustment advisory allocation amendment appendix
attribute autoconfiguration bitstream bookkeeping bottom brace bracket
builtin bytestream charmap checksum clock codeset coprocess counterpart
datastore decompressor deduplication default digraph downloader
dropbox emoji endianness endian extension failsafe filename filetype
fileset footprint gauge glitch grouping hardcopy hashbang headroom
heartbeat hotspot hyperlink hyphen hyphenation inbox infobox keypad
lifetime linefeed localization localisation lookahead mailbox mailing
mainframe markup metacharacter microcode multiplexer nickname outbox
passthrough pathname pidfile placeholder pushbutton quotation radiobutton
readme recipe repeater resync ruleset runqueue sandbox screenful
shebang sidebar signoff sizing slideshow spacer spooler stride subshell
subtitle suffix superset syscall tagline tarfile teardown textarea
tilde timestamp tokenizer touchpad touchscreen trackball trailer
trashcan underscore unicode uploader userspace viewport wordlist
workgroup
artist credit documenter foundation warranty zombie law goodbye
accelerometer accent acceptance achievement acknowledgment activity
adjective advertisement aggregator airplane allowlist amplifier analyzer
analyser antialiasing antivirus applicant appointment approval archiver
armor armour assistant attendee audiobook authenticator autostart avatar
backdoor backlight badge balloon bank barcode battery bay beep
bell benefit bin birthday blocklist boss bot bounce brightness
broker brush bubble budget bullet burner cartridge catcher chapter
chatroom checkmark cheatsheet chooser chord cinema cipher citation
clip clipart codename colormap colorspace comparator compositor
compromise conference configurator confirmation congestion
consensus contrast cookbook courier cracker crawler creator crosshair
cryptosystem cutter decoration deduction demultiplexer denial
descrambler dialer digitizer dimmer disc discussion dispatcher dither
dithering docker doorbell downgrade downloader dragon drawer dropper
earphone edge editorial effort eject emitter encryptor engineer
enterprise entropy equalizer eraser evaluator event exporter extra
fader fan favicon favorite favourite fetcher fingerprint flash
flood flowchart footprint forwarder frontend fullscreen gamepad
garbage generator geometry gesture grabber gradient greeter handbook
harness headphone headset heatmap hotline identifier importer
imprint inbox inspector installer instrument invitation joystick
kerning keyframe kiosk landscape laser launcher layout leaflet lens
ligature lighting linter lobby locator lockscreen loudness magnifier
mailbox mailman manpower marketplace matrix maximizer mechanism
messenger metronome microphone minimizer mixer mnemonic moderator
mosaic multiplier mutex navigator newsletter nickname notepad
notifier novice oscillator outage outlet overlay painter palette
panorama paperclip paperweight passkey password pedal pen
permalink persona photo photograph picker pinboard pipe playlist
playground plotter podcast pointer portal portrait poster
postmaster powerline preprint printout processor profiler projector
promoter provisioning pseudocode publisher puzzle quiz rack radar
radio ranking reactor receipt recorder redirector refresher relay
remover renamer repeater replay requester resizer retriever reviewer
rewinder ringtone roadmap robot rooter rotator ruler runner
sampler satellite saver scanner scraper screencast scrubber
searcher sequencer serializer shader shaper sharpener sheet shelf
shutter signer skeleton skin slideshow smartphone sniffer spacebar
speaker spectrum speller splitter sponsor spool sprite stamp
stencil stepper sticker stopwatch streamer stylus subtitle summarizer
supplier surface survey swatch switcher synthesizer tabulator
tagger taskbar teacher telephone teleprinter template terminal
thermometer thesaurus timeout tint toolbar touchpad tracer trackball
trainer transcoder transcript transmitter trashcan tray trimmer
tuner typeface typewriter typist unpacker uploader validator
vault verifier vibration videocall visualizer voicemail voucher
walkthrough wallet watermark webmail webmaster webserver whiteboard
wiki wireframe wordprocessor workbench wrench
comma zero hypertext graphic newsgroup newsreader mainline colon
semicolon apostrophe asterisk ampersand caret dash hyphen parenthesis
quote tilde underscore
""".split()

# English verbs of computing; each also stands with -s, -ed and -ing
# (configures, configured, configuring). A final "+" doubles the last
# consonant before -ed and -ing (commit+: committed, committing).
VERBS = """
abort accept access activate add adjust advertise alert align allocate
allow alter annotate announce append apply approve archive assert assign
attach attempt authenticate authorize authorise autodetect automate
backport backup block boot bounce browse buffer bump cache calculate call
cancel+ capture change check choose clean clear click clone close collapse
collect combine commit+ compare compile complain complete compress compute
concatenate configure confirm connect consume contain continue control+
convert copy correct count crash create customize debug+ decide declare
decode decompress decrement decrypt default define defragment delete deny
deploy deprecate describe detach detect determine disable disconnect
discard dispatch display distribute document download drag+ drop+ dump
duplicate echo edit embed+ emit+ emulate enable encode encrypt end enforce
enter enumerate erase escape evaluate exceed exclude execute exist exit
expand expect expire explain export expose extend extract fail fetch fill
filter fix flag+ flash flush fold follow force fork format+ forward free
generate grant grep handle hash highlight hook host ignore implement
import improve include increment indent index inherit initialize
initialise inject input insert inspect install instantiate interpret
interrupt introduce invalidate invoke issue iterate join jump kill label
launch link list listen load localize locate lock log+ loop manage map+
mark mask match merge migrate minimize mirror mismatch miss modify monitor
mount move mute name navigate negotiate nest normalize notify open
optimize order output overflow overlap override overwrite own pack pad+
page parse partition pass paste patch pause perform permit+ pick ping pipe
plan+ play plot+ plug+ point poll pop+ populate port post prefer+ prefix
prepend preserve press prevent preview print proceed process produce
profile prompt propagate protect provide proxy publish pull purge push
query queue quote randomize rate reach reboot rebuild receive recognize
recommend record recover redirect redo reduce refer+ refresh register
reinstall reject release reload remap+ remind remount remove rename render
reorder repair repeat replace reply report represent request require
reserve reset resize resolve respond restart restore restrict resume
retrieve retry return reuse reverse review revert revoke rewrite rotate
route sample sanitize save scale scan+ schedule scroll search secure seek
select send serialize serve setup share shift ship+ shorten show shrink
sign simulate skip+ slice sort spawn specify spell split start stash
step+ stop+ store stream strip+ structure submit+ subscribe substitute
succeed suggest summarize supply support suppress suspend swap+ switch
sync synchronize tag+ target terminate test throttle time toggle trace
track transfer+ transform translate transmit+ trap+ trigger trim+ truncate
trust tune type undo uninstall unlink unload unlock unmount unpack unset
unzip update upgrade upload use validate verify view visit wait want
warn watch wrap+ write zip+ zoom
unblock uncompress unescape unmap+ unpin+ unregister unselect unshare
unwrap+ append autostart bootstrap checkout chroot daemonize dereference
dequeue enqueue escalate fsck grep gzip hardcode localise overcommit+
prefetch preload prepend preallocate recompile reconfigure reconnect
redistribute reformat+ reinitialize relocate reopen repartition
reschedule resend retransmit+ rollback sandbox symlink tokenize unquote
avail average exhaust keep need prepare refuse see sleep steal try
quit imply deliver gzip+ bzip+ tar+ grep+ pipe
accelerate acquire adapt address advance aggregate alternate analyse
analyze animate anonymize approximate archive arrange associate assume
attract audit authenticate backtrack balance beautify benchmark bisect
blacklist blink blur boost bracket brand broadcast calibrate capitalize
categorize center centre certify chain chat cheat cite classify clip+
coalesce collaborate colorize combine comment communicate compact
compose concern conform connect contribute convert coordinate crawl
crop+ customise cycle decline decorate dedicate deduplicate defer+
delegate demand deploy describe deserialize designate destroy develop
diagnose dim+ disallow discover distinguish divide dock download draw
drive edit eject embed+ encapsulate encourage ensure establish estimate
examine exchange experiment explore express facilitate favor favour
feature finish flatten flip+ float focus forbid forget format+
fragment gather govern guarantee guess hack halt hash hover identify
illustrate imagine impersonate infer+ inform inline inquire integrate
intend intercept interfere invert investigate isolate justify kern
label lag+ lease limit lint localize log+ magnify maintain measure
mention merge minify mock monetize multiplex mutate notice obey obtain
occur+ offer omit+ operate organize orient overlay package paint pan+
paraphrase participate perceive persist personalize plug+ pollute
precede predict preload present pretend prioritize proofread protest
provision prune qualify quantize question recall recommend reconcile
recycle refactor reference reflect reformat+ regenerate reindex relay
remember remind render repaint rephrase reproduce require rerun
resample resync retain retrieve revise rotate sample satisfy
scrape screen scrub+ seal separate settle shade shadow share sharpen
shuffle signal simplify sketch skin+ slow snap+ sniff solve speed
spin+ sponsor spool stabilize stage stamp standardize steer stretch
stub+ style subclass submit+ subtract summarise surround survive
synthesize tap+ tear teach tile tokenise transcode transcribe translate
trim+ trust tweak underline unify unite unwind upscale vanish vary
vectorize visualize vote walk warp whitelist wipe wonder yield
""".split()

# Forms that the rules above do not make: irregular plurals and verb forms,
# and the commonest words of English sentences quoted in the text.
IRREGULAR = """
analyses appendices axes echoes children criteria data indices matrices media
mice phenomena schemata vertices leaves halves selves
arose awoke beaten became began begun bent bound broke broken brought
built bought caught chose chosen came dealt did done drawn drew driven
drove eaten fed felt fought found forbade forbidden forgot forgotten
froze frozen gave given gone got gotten grew grown held hid hidden hung
kept knew known laid led left lent lost made meant met overridden
overrode overwritten overwrote paid proven ran rebuilt reread rewritten
rewrote rode sang sat saw seen sent shown shook slept sold sought spent
spoke spoken spun stood stole stolen struck swore sworn swung taken
taught thought threw thrown told took tore torn undid undone understood
understands understanding went woke won wore worn wound written wrote
being been does doing goes going has had having made making says said
sets setting setter gets getting runs running cuts cutting puts putting
quits quitting resets resetting splits splitting shuts shutting reads
reading builds building finds finding holds holding keeps keeping sends
sending hides hiding writes writing rewrites rewriting
about above across after again against almost along already also although
always among another anything anyway anywhere around because before behind
below beneath beside besides between beyond cannot could during either
else elsewhere enough every everything except first from further hence
here however instead into itself just last later least less like many
maybe might more most much must near neither never next none nothing
often once only other otherwise ought over perhaps please quite rather
really same several should since some something sometimes somewhere soon
still such than that their them themselves then there therefore these
they this those though through thus together too toward towards under
unless until upon very what whatever when whenever where whereas wherever
whether which while whom whose why will with within without would your
yours yourself
entirely newest unseen
doesn isn wasn didn couldn shouldn wouldn aren hasn haven weren mustn
needn
""".split()

# English adjectives, adverbs and words without a plural.
WORDS = """
absolute abstract accessible accurate active actual additional adjacent
advanced aggressive alphabetic alphabetical alphanumeric ambiguous
anonymous apparent appropriate arbitrary asynchronous atomic available
available backward backwards basic big binary blocking boolean broken
builtin busy canonical capable cheap circular clean clear closed
colored coloured common compatible complete complex compressed concurrent
conditional consecutive consistent constant correct corrupt corrupted
critical cryptographic current custom dangerous dangling dark deep
deprecated descending detached deterministic different digital direct
dirty disabled distinct dynamic early easy effective efficient embedded
empty enabled encrypted entire equal equivalent essential exact
exclusive executable existing expensive experimental explicit extended
external extra failed false fast fatal final fine fixed flat flexible
foreground background formal forward free frequent fresh full functional
general generic global good graphical great hard heavy hexadecimal
hidden high huge identical idle illegal immediate immutable implicit
important inactive incompatible incomplete incorrect incremental
independent indirect individual infinite initial inline insecure
interactive internal invalid invisible irrelevant large late latest
lazy legacy legal lightweight likely linear literal little live local
logical long loose low lowercase main major malformed mandatory manual
maximal minimal minor mismatched missing mobile modern multiple mutable
native necessary negative nested neutral normal null numeric numerical
obsolete octal offline old online opaque open optional ordinary original
orphaned outdated outer overall parallel partial passive permanent
persistent physical plain portable positive possible powerful preferred
previous primary prior private privileged proper proprietary protected
public quick random raw readable readonly ready real recent recursive
redundant regular relative reliable remote removable required reserved
responsive reverse robust safe scalable secondary secure sensitive
separate sequential serial shared short silent similar simple single
slow small smart soft sparse special specific stable stale standalone
static strict strong successful sudden suitable superfluous symbolic
synchronous syntactic temporary textual thin tiny total transparent
trivial true trusted unable unavailable unchanged unclear undefined
uncompressed unformatted unmounted unencrypted unescaped unquoted
unsorted untrusted unsigned unprivileged unrecognized unrecognised
unreferenced unallocated uninitialized uninitialised unprocessed
insignificant significant printable unprintable launchable mountable
bootable configurable executable installable removable searchable
seekable sortable viewable writeable interruptible compliant
case-sensitive case-insensitive read-only read-write write-only
world-writable group-writable user-defined human-readable
machine-readable little-endian big-endian multi-threaded non-blocking
plaintext monospace monospaced bold italic underline underlined
wide-character multibyte multi-byte single-byte
particular newly via welcome thanks anonymous adaptive affordable
agile algorithmic ambient analog analogue annual anticipated
approximate aware awesome axial bidirectional biometric blind brief
brilliant buggy careful casual cheap classic clever cloudy coarse
cohesive collaborative colorful comprehensive concise confidential
congested contextual continuous convenient cordless cosmetic costly
cozy creative crisp crucial cumbersome curious decent dedicated
defensive definite deliberate dense dependent descriptive desirable
destructive disposable diverse dominant dual dumb durable eager
elaborate elegant elementary eligible emergent empirical enormous
ephemeral erroneous ethical eventual evident excessive exhaustive
explanatory exponential extensible fancy feasible fictional finite
fluent foreign fragile frequent friendly fuzzy granular greedy handy
harmless heavyweight helpful heterogeneous homogeneous hostile
hybrid hypothetical ideal imperative incoming inconsistent
indispensable inefficient inevitable informal inherent innovative
insufficient intelligent intensive intermediate intuitive
irreversible iterative keen lexical liberal lossless lossy manageable
marginal massive mature meaningful mechanical misleading mixed
modular monolithic multilingual mutual naive narrow neat nominal
noticeable numerous objective obscure occasional odd offensive
ongoing operational orthogonal outgoing overdue painful paranoid
passive peculiar pending periodic peripheral pluggable polite
practical pragmatic precise predictable predefined preliminary
premature prominent prompt proportional provisional punctual
qualified quiet rapid rational reasonable recoverable reentrant
relevant reluctant repetitive representative resilient restrictive
retroactive reusable rigid rough rudimentary scarce seamless
selective semantic sensible sequential severe shallow sharp sloppy
smooth sole solid sophisticated spare speculative spontaneous
spurious statistical steady stateless stateful stochastic
straightforward subjective subsequent substantial subtle sufficient
superior supplementary tedious tentative terse thorough tidy tight
tolerant toxic traditional transient tricky typical ubiquitous
ultimate unambiguous unattended unauthorized unaware unbounded
uncommon unconditional undesirable unequal unfinished unfortunate
unintended unique unlikely unnamed unofficial unordered unpredictable
unrelated unreliable unresponsive unsafe unsolicited unspecified
untested untitled unusable unwritten upcoming urgent verbatim viable
vulnerable wasteful weird wireless wise worldwide worthwhile

underlying unexpected unique universal unknown unlimited unnecessary
unreachable unreadable unresolved unsafe unsigned unstable unsupported
unused unusual unwanted upper uppercase useful useless usual valid
variable various verbose vertical horizontal virtual visible visual
volatile weak whole wide writable writeable wrong
automatically correctly currently directly easily exactly explicitly
finally generally immediately implicitly interactively locally manually
normally only optionally previously properly quickly randomly recursively
silently simply successfully temporarily typically usually
accessibility backtracking caching chaining compiling debugging
documentation hardware firmware freeware shareware malware spyware
spam feedback information knowledge logging mapping networking nothing
parsing plumbing privacy profiling programming queueing routing scripting
security shell software spelling storage streaming testing threading
tracing tracking traffic usage versioning
etc alpha beta gamma delta epsilon lambda sigma omega
foo foobar bar baz qux hello world example
""".split()

# Unix commands, utilities and daemons as manual pages and messages name
# them: file, text and shell utilities, system administration, networking,
# packaging, archiving and development tools.
COMMANDS = """
addgroup adduser agetty alias apropos arch awk basename bash batch
bc bg blkid blockdev bunzip bzcat bzip cal cat chage chattr chcon chfn
chgrp chmod chown chpasswd chroot chrt chsh chvt cksum clear cmp col colrm
column comm compgen complete cp cpio crond crontab csh csplit ctrlaltdel
cupsd curl cut date dbus dd deluser depmod df diff dig dircolors dirname
disown dmesg dnsdomainname domainname du echo egrep eject emacs
env ex expand expr factor fallocate false fdformat fdisk fgrep file find
findfs findmnt finger flock fmt fold free fsck fsfreeze fstrim ftp fuser
gawk getent getfacl getopt getopts getty gpasswd gpg grep groupadd
groupdel groupmod groups grpck grpconv gunzip gzip halt hash head hexdump
host hostid hostname hostnamectl htop hwclock iconv id ifconfig ifdown
ifup info init insmod install ionice ipcrm ipcs iptables
journalctl jobs join kbdrate kill killall klogd last lastb
lastlog ldattach ldconfig ldd less lessecho lesskey link ln loadkeys
locale localectl locate logger login loginctl logname logout look
losetup lp lpq lpr ls lsattr lsblk lscpu lsipc lslocks lslogins lsmem
lsmod lsns lsof lspci lsusb make man mandb mcookie mesg mkdir
mkfifo mkfs mknod mkswap mktemp modinfo modprobe more mount mountpoint
mv namei nano netstat newgrp nice nl nmap nohup nproc nsenter nslookup
numfmt od openssl partx passwd paste patch pathchk perl pgrep pidof ping
pinky pivot pkill pmap poweroff pr printenv printf prlimit ps pstree
ptx pwck pwconv pwd pwdx python raw readlink readprofile realpath reboot
renice reset rev rfkill rm rmdir rmmod route rsync rsyslogd
runcon runlevel runuser scp screen script scriptreplay sed seq setarch
setfacl setfont setsid setterm sftp sg sh
shred shuf shutdown skill slabtop sleep slogin snice sort split ss ssh
sshd stat stdbuf strace strings stty su sudo sulogin sum swaplabel swapoff
swapon sync sysctl syslogd systemctl tac tail tailf tar
taskset tcpdump tee telinit telnet test time timedatectl timeout tload
tmux top touch tput tr traceroute true truncate tset tsort tty
tzselect udevadm ul umask umount uname unalias uncompress unexpand uniq
unlink unshare unxz unzip update uptime useradd userdel usermod users
utmpdump uuidd uuidgen vdir vi view vigr vim vipw vmstat w wait wall watch
wc wdctl wget whatis whereis which who whoami wipefs write xargs xz xzcat
yes ypdomainname zcat zcmp zdiff zegrep zfgrep zforce zgrep zip zless
zmore znew zsh
apt aptitude dpkg rpm yum dnf pacman zypper snap flatpak pip npm gem
cargo gcc clang cc ld ar nm objdump objcopy readelf strip gdb valgrind
autoconf automake libtool pkgconf cmake ninja meson bison flex yacc lex
gettext msgfmt msgmerge msginit xgettext ngettext envsubst groff nroff
troff tbl eqn pic grotty mandoc manpath catman whatis
sudoers visudo cron anacron atd systemd udev udevd journald logind
networkd resolved timesyncd dhclient dhcpcd sshd inetd xinetd named
bind postfix sendmail exim dovecot nginx apache httpd lighttpd samba smbd
nmbd cupsd avahi dnsmasq ntpd chronyd rsyslog syslog auditd polkit
pulseaudio pipewire wireplumber dbus gpm getty mingetty agetty lpd
mc mcedit mcview mcdiff
procmail formail fetchmail getmail mutt mailx biff elm pine sendmail
lockfile mailstat newaliases mailq
psmisc peekfd prtstat badblocks debugfs filefrag logsave mklost+found
updatedb sdiff gzexe unlzma lzcat xzdec bzless bzmore bzgrep
bzdiff expiry newusers nologin faillog run-parts start-stop-daemon
update-alternatives update-rc dpkg-query dpkg-reconfigure dpkg-deb
dpkg-divert dpkg-statoverride dpkg-split dpkg-trigger apt-get apt-cache
apt-key apt-mark apt-file apt-secure ssh-keygen ssh-agent ssh-add
ssh-copy-id gpg-agent pinentry editor sensible-editor sensible-pager
x-terminal-emulator x-www-browser xdg-open xdg-mime xterm xrandr xset
xinit startx xauth xhost setxkbmap xkbcomp loadkeys dumpkeys showkey
keymaps consolechars setleds
builtin builtins bg fg cd pushd popd dirs declare typeset export readonly
local shift source eval exec exit trap ulimit umask unset shopt
""".split()

# Files, directories, devices and variables that manuals mention by name.
FILES_AND_VARIABLES = """
fstab mtab motd passwd shadow group gshadow hosts hostname resolv
nsswitch inittab issue profile bashrc inputrc crontab sudoers login
securetty shells services protocols networks ethers modules environment
localtime timezone adjtime ld mime magic termcap terminfo utmp wtmp btmp
lastlog faillog syslog messages dmesg proc sysfs devfs tmpfs devpts
procfs initramfs initrd vmlinuz grub bin sbin usr lib etc var tmp opt srv
dev sys boot home root mnt media run spool null zero random urandom
stdin stdout stderr tty pty console fd lost+found
PATH HOME LOGNAME USER SHELL TERM LANG LANGUAGE TZ PWD OLDPWD
EDITOR VISUAL PAGER MANPATH MANPAGER MAILPATH IFS PS PROMPT COLUMNS LINES
HOSTNAME DISPLAY TMPDIR SHLVL UID EUID PPID RANDOM
SECONDS HISTFILE HISTSIZE CDPATH ENV MAIL
""".split()

# Identifiers of C and the shell that prose about programs quotes: types,
# keywords, library functions and headers, file times.
PROGRAMMING = """
int char long short unsigned signed void struct union enum typedef const
static extern volatile inline register sizeof typeof goto nullptr NULL
bool boolean float double string wchar uint
elif esac fi done then endif ifdef ifndef undef pragma define include
malloc calloc realloc free alloca printf fprintf sprintf snprintf
vprintf scanf sscanf fscanf fopen fclose fdopen fread fwrite fseek ftell
fflush fgets fputs fgetc fputc getc putc getchar putchar puts perror
strerror strlen strcpy strncpy strcat strncat strcmp strncmp strcasecmp
strchr strrchr strstr strdup strndup strtok strtol strtoul strtod atoi
atol memcpy memmove memset memcmp memchr qsort bsearch abort atexit
exit getenv setenv unsetenv putenv system popen pclose isatty ttyname
open openat close read write lseek pread pwrite ioctl fcntl mmap munmap
mprotect madvise brk sbrk fork vfork clone execve execvp execl execlp
waitpid wait signal sigaction sigprocmask raise alarm pause sleep
usleep nanosleep select pselect poll epoll socket bind listen accept
connect send sendto recv recvfrom shutdown getaddrinfo gethostbyname
setlocale gettext ngettext dgettext textdomain bindtextdomain iconv
stat fstat lstat fstatat chdir fchdir getcwd mkdir rmdir unlink rename
symlink readlink truncate ftruncate fsync fdatasync sync syncfs dup
pipe mkfifo umask chmod fchmod chown fchown lchown utime utimes
setuid setgid seteuid setegid getuid geteuid getgid getegid getpid
getppid getpgrp setsid setpgid getlogin getpwnam getpwuid getgrnam
getgrgid time ctime mtime atime btime localtime gmtime mktime strftime
strptime gettimeofday timezone tzset inotify fanotify errno stdio stdlib
stddef stdint stdarg unistd ctype wctype locale limits assert pthread
pthreads glibc libc libm libdl librt libpthread libtool argc argv envp
argp getopt optarg optind opterr main stdin stdout stderr EOF EINTR
EAGAIN ENOENT EACCES EPERM EEXIST ENOMEM ENOSPC EINVAL EBADF EIO EROFS
ENOTDIR EISDIR ENOTEMPTY SIGHUP SIGINT SIGQUIT SIGILL SIGTRAP SIGABRT
SIGBUS SIGFPE SIGKILL SIGUSR SIGSEGV SIGPIPE SIGALRM SIGTERM SIGCHLD
SIGCONT SIGSTOP SIGTSTP SIGTTIN SIGTTOU SIGWINCH
setuid setgid sticky suid sgid xattr xattrs acl acls inode inodes
coproc mapfile readarray let shopt compgen complete bind caller command
enable help history logout printf read set test times type ulimit unset
wait xtrace noclobber errexit nounset pipefail noglob globstar nullglob
extglob dotglob posix vi emacs
""".split()

# Parts of file names: extensions and the names of usual files.
FILE_NAMES = """
conf config cfg ini rc txt md rst tex bib log pid lock sock tmp bak orig
rej diff patch deb rpm tgz tbz txz gz bz bzip lz lzma lzo lzip zst zstd
xz tar zip jar war iso img qcow vmdk ova json yaml yml toml xml xsl xslt
html htm xhtml css js mjs ts py pyc pl pm rb php sh bash zsh csh ksh
awk sed cc cpp cxx hpp hxx rs go java kt swift lua tcl sql db sqlite
so dll exe bin elf obj ko la png jpg jpeg gif bmp tif tiff svg svgz ico
xpm webp mp mkv avi mov mpeg mpg ogg oga ogv flac wav webm srt
pdf ps eps dvi odt ods odp doc docx xls xlsx ppt pptx rtf csv tsv epub
ttf otf pcf bdf psf desktop service socket timer mount automount target
slice scope path swap device busname netdev
Makefile makefile README INSTALL COPYING AUTHORS NEWS ChangeLog TODO
LICENSE NOTICE THANKS HACKING BUGS Dockerfile Vagrantfile CMakeLists
""".split()

# Keys, mail header fields and options of common commands, as manuals
# write them.
KEYS_AND_FIELDS = """
Alt AltGr Ctrl Control Shift Meta Super Hyper Esc Escape Enter Return
Tab Backspace Delete Del Insert Ins Home End PageUp PageDown PgUp PgDn
CapsLock NumLock ScrollLock SysRq PrintScreen Pause Break Space Compose
Content-Type Content-Transfer-Encoding Content-Disposition MIME-Version
Message-ID Reply-To In-Reply-To References Subject From To Cc Bcc Date
Received Return-Path Sender Delivered-To X-Mailer X-Loop User-Agent
Accept-Language Cache-Control Set-Cookie Last-Modified ETag Host Referer
msgid msgstr msgctxt fuzzy uid gid pid ppid tid sid pgid
euid egid ruid suid umask ibs obs cbs iflag oflag conv noxfer excl
nocreat notrunc noerror nocache nonblock noatime noctty nofollow
nolinks lcase ucase swab sparse dsync fullblock hex oct
rsh rlogin rcp rexec rwho ruptime
""".split()

# Colour names of terminal and theme settings.
COLORS = """
black red green yellow blue magenta cyan white gray grey brown orange
pink purple violet default normal bright bold dim blink reverse
brightred brightgreen brightyellow brightblue brightmagenta brightcyan
brightwhite lightred lightgreen lightblue lightmagenta lightcyan
lightgray lightgrey darkgray darkgrey darkred darkgreen darkblue
darkmagenta darkcyan
""".split()

# Free software projects, companies, formats and standards, written as they
# are written.
NAMES = """
Linux GNU Debian Ubuntu Fedora Red RedHat CentOS SUSE openSUSE Arch
Gentoo Slackware Mint Kali Alpine Raspbian Android ChromeOS FreeBSD
NetBSD OpenBSD DragonFly Solaris illumos Minix Hurd Darwin macOS
Windows Microsoft Apple Google Intel AMD Nvidia NVIDIA ARM IBM Oracle
Sun Novell Canonical Mozilla Firefox Thunderbird SeaMonkey Chrome
Chromium Opera Safari Edge Konqueror Epiphany Lynx Links Elinks
GNOME KDE Xfce LXDE LXQt MATE Cinnamon Plasma Qt GTK Gtk Wayland Xorg
XFree Mesa Vulkan OpenGL SDL Compiz Openbox Fluxbox Enlightenment
Nautilus Dolphin Thunar Konsole Kate Gedit Evince Okular Inkscape GIMP
Blender Krita Audacity LibreOffice OpenOffice Calc Impress Writer
Emacs Vim Neovim Nano Eclipse NetBeans Geany Anjuta KDevelop
Apache Nginx MySQL MariaDB PostgreSQL SQLite MongoDB Redis Memcached
OpenSSH OpenSSL GnuTLS GnuPG Kerberos LDAP OpenLDAP Samba CUPS SANE
PulseAudio PipeWire ALSA JACK GStreamer FFmpeg VLC MPlayer Matroska
Ogg Vorbis Opus FLAC Theora WebM WebP Unicode ASCII UTF Latin
systemd SysVinit Upstart OpenRC runit BusyBox coreutils util-linux
procps findutils diffutils binutils glibc musl uClibc libc ncurses
readline zlib libpng libjpeg libxml expat ICU PAM SELinux AppArmor
Netfilter iptables nftables NetworkManager ConnectMan
AppStream Flatpak Snap Snapcraft AppImage PackageKit Synaptic
Docker Podman Kubernetes LXC QEMU KVM Xen VirtualBox VMware Vagrant
Git GitHub GitLab Subversion SVN Mercurial CVS Bazaar Gerrit Bugzilla
Launchpad SourceForge Savannah Freedesktop Weblate Transifex Pootle
Python Perl Ruby PHP Java JavaScript TypeScript Lua Tcl Tk Rust Haskell
Erlang Lisp Scheme Guile Fortran COBOL Pascal Ada Go Kotlin Scala Swift
Node npm JSON YAML TOML XML HTML XHTML CSS SVG PDF PostScript TeX LaTeX
DocBook Markdown Texinfo Doxygen Sphinx
Bash Zsh Ksh Dash Tcsh Fish
GRUB LILO SYSLINUX ISOLINUX UEFI BIOS EFI ACPI APM
ext Btrfs XFS ZFS JFS ReiserFS NTFS FAT VFAT exFAT HFS ISO UDF SquashFS
OverlayFS NFS CIFS SMB FUSE LVM RAID LUKS dm-crypt cryptsetup
Ethernet WiFi Wi-Fi Bluetooth USB PCI SATA SCSI NVMe FireWire HDMI
Internet Intranet ICMP TCP UDP HTTP HTTPS FTP SSH TLS SSL DNS DHCP
IMAP POP SMTP SNMP NTP LDAP RPC NIS Zeroconf Avahi Bonjour
POSIX SUS ISO IEC IEEE ANSI ECMA IETF RFC FSF OSI GPL LGPL AGPL
BSD MIT Apache Mozilla Creative Commons Copyleft Unix UNIX Multics
Tux Stallman Torvalds Xerox Bell Berkeley Motorola Cisco Dell HP
Lenovo Samsung Sony Toshiba Fujitsu Epson Canon Brother Logitech
Realtek Broadcom Qualcomm Atheros Marvell Adaptec Seagate Western
Digital Kingston SanDisk Hitachi Nokia Ericsson Siemens Philips
Facebook Twitter YouTube Wikipedia Amazon Netflix Skype Zoom Slack
Telegram Signal Jabber XMPP Matrix IRC Usenet Gmail Outlook Yahoo
Midnight Commander PSmisc XENIX Xenix MS-DOS DR-DOS FreeDOS Visio
QuickTime RealAudio Flash Shockwave Silverlight DirectX
D-Bus S-Lang Tor Jabber DNSSEC DANE PKCS PEM DER CRL CSR OCSP ASN
OpenPGP SASL GSSAPI Kerberos NTLM OAuth SAML RADIUS
Unicode EBCDIC GLib GObject GIO GVfs KIO Usenet RCS XDG
""".split()


# Given names of the people that manuals name as authors, maintainers,
# translators and copyright holders: English, German, French, Spanish and
# Catalan, Italian, Dutch, Nordic, Slavic, Romanian, Greek, Turkish, Indian,
# Japanese and Chinese, in this order. Names with accents stand both as
# written and as ASCII credits spell them (Jürgen, Juergen; Jiří, Jiri);
# letters outside ISO 8859-2 (ñ, ø, å, è) appear only in the ASCII form.
GIVEN_NAMES = """
Aaron Abby Abigail Ada Adam Alan Albert Alex Alexander Alexis Alice Alison
Alistair Alastair Allison Amanda Amber Amy Andrew Andy Angela Ann Anne
Anthony Arthur Ashley Audrey Austin Barbara Barry Ben Benjamin Bernard
Bert Beth Betty Beverly Bill Billy Bob Bobby Bonnie Brad Bradley Brandon
Brenda Brendan Brian Bruce Bryan Cameron Carl Carol Carolyn Catherine
Chad Charles Charlotte Cheryl Chris Christina Christine Christopher
Claire Clare Clark Cliff Clifford Colin Connie Conor Connor Craig Curtis
Cynthia Dale Dan Danielle Darren Dave David Dawn Dean Deborah Debra
Declan Denise Dennis Derek Diana Diane Don Donald Donna Doris Dorothy
Doug Douglas Duncan Dwight Dylan Earl Ed Eddie Edith Edward Edwin Eileen
Elaine Eleanor Elizabeth Ellen Elliott Eliot Emily Emma Eric Erin Ethan
Eugene Evan Evelyn Fiona Frances Francis Frank Fred Frederick Gail Gareth
Gary Gene Geoffrey George Gerald Gilbert Gillian Glen Glenn Gordon
Graham Grant Greg Gregory Gwen Hannah Harold Harry Harvey Heather Helen
Henry Herbert Holly Howard Hugh Ian Irene Isaac Jack Jackie Jacob
Jacqueline Jake James Jamie Jane Janet Janice Jared Jason Jay Jean
Jeff Jeffrey Jennifer Jenny Jeremy Jerry Jesse Jessica Jill Jim Jimmy Joan
Joanna Joe Joel John Johnny Jon Jonathan Jordan Joseph Josh Joshua Joyce
Judith Judy Julia Julianne Julie Justin Karen Kate Katherine Kathleen Kathryn Kathy
Katie Keith Kelly Ken Kenneth Kevin Kieran Kim Kimberly Kirk Kyle Lance
Larry Laura Lauren Lawrence Leah Lee Leonard Leslie Lewis Liam Linda Lisa
Liz Lloyd Logan Lori Louise Lucy Luke Lydia Lynn Malcolm Margaret Marilyn
Mark Marshall Martha Marvin Mary Matt Matthew Maureen Megan Melissa
Melvin Michelle Mick Mike Mildred Miles Mitch Mitchell Molly Monty Morgan
Nancy Nathan Nathaniel Neal Ned Neil Nelson Nicholas Nick Nicole Nigel
Noah Norman Oliver Owen Pádraig Padraig Pamela Pat Patricia Patrick Paul Paula Pauline
Peggy Penny Perry Peter Phil Philip Phillip Phyllis Rachel Ralph Randall
Randy Ray Raymond Rebecca Rhys Rich Richard Rick Ricky Rob Robert Robin
Rod Rodney Roger Ron Ronald Rosemary Ross Roy Russ Russell Rusty Ruth Ryan
Sally Sam Samantha Samuel Sandra Sarah Scott Sean Seth Shane Sharon
Shawn Sheila Sheldon Shirley Sidney Simon Spencer Stan Stanley Stephanie
Stephen Steve Steven Stewart Stuart Sue Susan Sylvia Ted Terry Theodore
Thomas Tim Timothy Toby Todd Tom Tony Tracy Travis Trevor Troy Tyler
Valerie Vanessa Vernon Vicky Victoria Vince Virginia Wade Wally Walt
Walter Warren Wayne Wendy Wesley Will William Willie Wilson Yvonne Zach
Zachary Zack Zoe Zoë

Achim Andreas Angelika Anja Anke Annette Armin Arne Axel Beate Benedikt
Bernd Bernhard Birgit Björn Bjoern Brigitte Carsten Christiane Christoph
Claudia Claus Dagmar Detlef Dieter Dirk Dominik Eckhard Egon Eike Elke
Erwin Fabian Florian Frauke Friedrich Fritz Georg Gerd Gerhard
Gisela Gottfried Götz Goetz Gregor Gudrun Günter Guenter Günther Guenther
Gunther Hannes Hans Harald Hartmut Hauke Heidi Heike Heiko Heinrich Heinz
Helga Helmut Hendrik Henning Hermann Holger Horst Hubert Ilse Inge Ingo
Ingrid Jens Joachim Jochen Johannes Jörg Joerg Jürgen Juergen Jutta Kai
Karin Karl Karsten Katrin Kaveh Kayvan Kathrin Kerstin Klaus Knut Konrad Kurt Lothar
Ludwig Lutz Malte Manfred Markus Martina Mathias Matthias Maximilian
Moritz Nadine Niels Nils Norbert Olaf Otto Petra Philipp Rainer Ralf
Reinhard Renate Rolf Rüdiger Ruediger Sabine Sascha Sebastian Siegfried
Silke Simone Stefan Stefanie Steffen Susanne Sven Tanja Thorsten Till
Tobias Torsten Ulf Ulrich Ulrike Ulla Ursula Uta Ute Uwe Volker Waldemar
Werner Wiebke Wilhelm Willi Wolf Wolfgang Wolfram

Alain André Andre Antoine Arnaud Aurélie Aurelie Baptiste Benoît Benoit
Bertrand Brice Camille Cécile Cecile Cédric Cedric Céline Celine Chantal
Christophe Cyril Cyrille Damien Delphine Denis Didier Dominique Élise
Elise Émilie Emilie Emmanuel Emmanuelle Étienne Etienne Fabien Fabrice
Florence Florent Franck François Francois Françoise Francoise Frédéric
Frederic Gaël Gael Gérard Gerard Gilles Grégoire Gregoire Guillaume Guy
Henri Hervé Herve Hugues Isabelle Jacques Jean-Claude Jean-François
Jean-Francois Jean-Louis Jean-Luc Jean-Marc Jean-Michel Jean-Paul
Jean-Philippe Jean-Pierre Jérémie Jeremie Jérôme Jerome Joël Julien
Laurence Laurent Léa Lea Lionel Loic Louis Lucien Ludovic Manon Marc
Marcel Martine Mathieu Matthieu Maxime Michel Mickaël Mickael Mireille
Monique Nathalie Nicolas Noël Noel Odile Olivier Pascal Pascale Philippe
Pierre Raphaël Raphael Rémi Remi Rémy Remy René Rene Romain Sandrine
Sébastien Sebastien Serge Sophie Stéphane Stephane Sylvain Sylvie
Thibault Thierry Valérie Vincent Virginie Xavier Yann Yannick
Yves Yvette

Adrián Adrian Agustín Agustin Aitor Alberto Alejandra Alejandro Alfonso
Alicia Álvaro Alvaro Amparo Andrés Andres Ángel Angel Antonio Beatriz
Belén Belen Carlos Carmen Concepción Cristina Diego Dolores Eduardo
Elena Emilio Enrique Ernesto Esteban Esther Federico Felipe Fernando
Francisco Gonzalo Guadalupe Guillermo Gustavo Héctor Hector Ignacio Inés
Ines Iván Ivan Jaime Javier Jesús Jesus Joaquín Joaquin Jordi Jorge
José Jose Josep Juan Julio Lorena Lucía Lucia Luis Manuel Marcelo Marcos
María Maria Marta Martín Mateo Mauricio Mercedes Miguel Montserrat Nicolás
Nuria Núria Óscar Oscar Oriol Pablo Pedro Pere Pilar Rafael Ramón Ramon
Raquel Raúl Raul Ricardo Roberto Rocío Rocio Rodrigo Rubén Ruben Salvador
Santiago Sergio Silvia Sofía Soledad Susana Teresa Tomás Tomas Verónica
Veronica Vicente Víctor Victor Xabier Xavi Yolanda

Alessandra Alessandro Alessio Angelo Antonella Beatrice Bruno Carlo
Carla Caterina Cesare Chiara Claudio Cristiano Daniela Daniele Dario
Davide Domenico Donatella Edoardo Elisa Emanuele Enrico Ettore Fabio
Fabrizio Federica Filippo Francesca Francesco Franco Gabriele Gabriella
Giacomo Gianluca Gianni Giorgio Giovanna Giovanni Giulia Giulio Giuseppe
Guido Ilaria Jacopo Leonardo Lorenzo Luca Luciano Luigi Marco Mario
Massimo Matteo Mauro Maurizio Michele Nicola Paola Paolo
Pasquale Patrizia Piero Pietro Raffaele Renato Riccardo Roberta Salvatore
Sandro Serena Silvio Stefania Stefano Tiziana Tommaso Umberto Valentina
Valerio Vincenzo Vittorio

Anneke Annemarie Arjan Arjen Bart Bas Bram Cornelis Daan Eelco Els Femke
Floris Geert Gerrit Gert Gijs Guus Henk Hidde Ivo Jaap Jan Jasper Jelle
Jeroen Joost Joris Kees Koen Lieke Maaike Maarten Marieke Marjolein
Michiel Mirjam Nienke Pieter Piet Remco Rik Roel Ruud Rutger Sander Sanne
Saskia Sjoerd Stijn Teun Thijs Wietse Willem Wim Wouter

Anders Annika Ari Arvid Astrid Bengt Bent Birgitta Britt Eero Eeva Eirik
Elin Elina Erik Esa Espen Flemming Frederik Fredrik Geir Göran Gunnar
Hakan Heikki Helena Henrik Ivar Jaakko Janne Jari Jarkko Jesper Johan
Johanna Jonas Jorma Jouni Jörgen Jorgen Juha Juho Jukka Kaisa Kalle Kari
Kasper Katja Kjell Kristian Kristina Lars Lasse Leena Leif Liisa Linnea
Liv Mads Magnus Maija Malin Markku Mats Matti Mattias Mika Mikael Mikko
Minna Morten Odd Ola Ole Olli Olof Olov Oystein Päivi Paivi Pekka Per
Petri Petteri Poul Ragnar Rasmus Riitta Rune Sami Sanna Satu Seppo
Sigrid Sigurd Simo Soren Solveig Stein Steinar Svein Tapani Tapio Teemu
Terje Thor Tiina Timo Tommi Tor Torbjörn Torbjorn Tore Tove Troels
Tuomas Ulrik Vegard Veikko Ville

Agnieszka Aleksander Aleksandar Aleksandra Aleksei Aleksey Alexei Alexey
Alina Alla Anatoly Andrei Andrej Andrey Andrzej Anton Arkadiusz Artem
Artur Bartłomiej Bartlomiej Bartosz Bogdan Bogusław Boguslaw Bojan Boris
Branko Dariusz Darko Davor Dejan Denys Dmitri Dmitrij Dmitriy Dmitry
Dorota Dragan Dušan Dusan Ekaterina Hrvoje Evgeni Evgeny Galina Gleb Goran
Grigory Grzegorz Igor Ilya Irina Iwona Jacek Jakub Janez Janusz Jarosław
Jaroslaw Jaroslav Jelena Jerzy Jiří Jiri Józef Jozef Juraj Justyna
Kamil Karel Karolina Katarzyna Kateřina Katerina Kazimierz Kirill
Konstantin Krzysztof Ksenia Larisa Lenka Leonid Leszek Libor Lubomír
Lubomir Luboš Lubos Ludmila Lukáš Lukas Łukasz Lukasz Maciej Magdalena
Maksim Małgorzata Malgorzata Marek Marina Marko Mateusz Matej Maxim
Michał Michal Mikhail Milan Miloš Milos Mirosław Miroslaw Miroslav
Natalia Natalya Nenad Nikita Nikola Nikolai Nikolay Oksana Oleg
Oleksandr Olga Ondřej Ondrej Pavel Paweł Pawel Petr Piotr Primož Primoz
Przemysław Przemyslaw Radek Radosław Radoslaw Radovan Rafał Rafal
Ruslan Ryszard Semyon Sergei Sergej Sergey Sergiy Slava Sławomir
Slawomir Srdjan Stanislav Stanisław Stanislaw Svetlana Szymon Tadeusz
Tatiana Tatyana Timur Tomáš Tomasz Tomislav Vadim Valentin Valery
Václav Vaclav Vasily Viktor Vitaly Vladimír Vladimir Vlastimil
Vojtěch Vojtech Vyacheslav Witold Wojciech Yaroslav Yuri Yury Zbigniew
Zdeněk Zdenek Zoran Zuzana

Adina Alexandru Anca Andreea Bogdana Cătălin Catalin Constantin Cosmin
Dragos Florin Gheorghe Horia Ioan Ioana Ion Lucian Marius Mihaela Mihai
Mircea Ovidiu Radu Răzvan Razvan Sorin Ştefan Tudor Vasile

Apostolos Christos Dimitris Georgios Giannis Kostas Nikos Panagiotis
Spyros Stavros Yannis

Ahmet Burak Emre Kemal Mehmet Murat Mustafa Onur Serkan

Aditya Amit Anand Assaf Anil Arun Ashok Deepak Krishna Manoj Nikhil Prakash
Rahul Rajesh Ramesh Ravi Sanjay Srinivas Sunil Suresh Vijay Vikram

Akira Hideki Hiroshi Kazuhiko Kenji Koji Makoto Masahiro Naoki Satoshi
Shinji Takashi Tatsuya Yoshinori Yukihiro Yuki

Feng Jian Jun Ming Wei
""".split()

# Surnames of people of free software, Unix, GNU, Linux and BSD, the C
# library and the tools, compilers, editors, shells, X11 and the desktops,
# programming languages, cryptography, networking and the Internet
# standards, as they are written; with their ASCII spelling when the name
# has accents. Particles (van, de, von) are words of their own and left out.
SURNAMES = """
Abelson Adleman Adler Adve Aghaiepour Aho Akkerman Alexandrescu Allegretta
Allen Allison Allman Almesberger Almquist Alvestrand Andersen Anderson
Andreessen Anholt Anvin Arceneaux Arkko Armstrong Assche Atkinson Aumasson
Axboe Axmark Babaoglu Backus Baran Bartram Bassi Bechtolsheim Behlendorf Belshe
Bellard Bellare Bentley Berg Berliner Bernstein Berners-Lee Berry Bertoni
Biederman Biener Biham Bina Biryukov Blake Blandy Boggs Boleyn Bonwick
Bonzini Borenstein Bos Bosak Bostic Bottomley Bourne Boutell Bradburn
Bradner Brady Braden Braunsdorf Bray Breslav Brinkmann Brouwer Bushnell
Cahalan Cailliau Canetti Card Carpenter Case Caswell Celes Cerf
Chamberlain Chassell Cherry Cheshire Clasen Clifton Colmerauer Colomar
Coker Comer Conway Coopersmith Coppersmith Corbet Corbett Coulouris Crispin
Crocker Crockford Curtis Cutler Daemen Dahl Davies Davison Deering Demaille
Demetriou Denny Deutsch Dickey Diffie Dijkstra Dillon Dinu Donnelly
Drepper Droms Duff Dumazet Duval Eggert Eich Elgamal ElGamal Elkins Engelschall
Ettrich Ewing Fabry Faith Falstad Feistel Feldman Fenlason Ferguson
Fielding Figueiredo Floyd Fourdan Friedl Friedman Frysinger Frystyk
Gailly Gates Gettys Ghazi Gilmore Gleixner Goldberg Gorman Gosling
Granlund Greenman Greer Griesemer Gunthorpe Gutmann Haertel Haible
Haitzler Hallyn Hamano Hamming Harms Haugh Hazel Hejlsberg Hellman
Hellwig Hemminger Henderson Henson Heo Hickey Hickson Hinden Hipp Hoare
Hopper Hubbard Hubička Hubicka Hudak Huebner Huffman Huitema Hutterer
Icaza Ierusalimschy Ingalls Ingebrigtsen Iverson Iwai Jacobson Janik
Jelínek Jelinek Jolitz Josefsson Jover Kahn Kalnischkies Kamp Kara Karels
Kay Kelsey Kemeny Kernighan Kerrisk Kesteren Kettenis Khovratovich
Kingdon Kirkendall Kleen Kleinrock Klensin Klode Knopper Knudsen Knuth
Koblitz Koch Koenig Kolivas Korn Kowalski Krawczyk Kroah-Hartman Kuhn
Kuhlmann Kurtz Kuznetsov Kysela Lamport Lange Langley Lattner Laumann
Laurie Leffler Lempel Lepreau Lerdorf Leroy Lesk Lessig Levitte Licklider Liljencrantz
Liška Liska Lucas MacKenzie Mackall Mackerras Machek Madore Malinen
Marriott Massey Masinter Matsumoto Mattis Matzigkeit Mavrogiannopoulos
McCarthy McGrath McHardy McIlroy McKenney McKusick McMahon Menezes Merkle
Merrill Meskes Metcalfe Meurer Meyering Meyers Milner Mlynarik Mockapetris
Modra Moglen Molnar Momjian Monnier Montgomery Moolenaar Murdock Myers
Naur Nethercote Neumann Niedermayer Nikšić Niksic Nottingham Nudelman
Nygaard Odersky Okuji Ossanna Ousterhout Packard Papert Paxson Peeters
Pennington Perens Perlis Perlman Peslyak Peyton Pinard Pinski Plauger
Plumb Poettering Polyakov Postel Poyarekar Presotto Provos Quintero Raadt
Raggett Rakitzis Ramey Reiser Rescorla Reschke Rijmen Ritchie Rivest
Robbins Rochkind Rogaway Rossum Rostedt Rubini Rusin Sandiford Sandoe
Scheifler Schneier Schulenberg Schwab Scrivano Seigo Seindal Seward
Shamir Shannon Shebs Shuttleworth Sievers Sirainen Stallman Steele
Stenberg Stepanov Stonebraker Stroustrup Sussman Sysoev Tanenbaum Taymans
Thompson Tichy Tiemann Tomlinson Torvalds Tridgell Tromey Turing Tweedie
Vanstone Venema Vetter Vinet Virding Viro Vixie Vlasenko Volkerding
Wadler Warmuth Weimer Weinberger Welte Weizenbaum Wheeler Widenius
Wiegley Wilk Winterbottom Wirth Wirzenius Wozniak Wysocki Xu Yigit
Ylönen Ylonen Zanella Zaretskii Zawinski Zeldovich Zijlstra Zimmermann
Ziv Zoulas
""".split()

# Hungarian given names and surnames, with their accents. They take the
# Hungarian endings directly (Péternek, Kovácsot, Horváthtal), not the
# hyphenated ones (see build.hungarian_name_entries).
HUNGARIAN_GIVEN_NAMES = """
Ádám Adrienn Ágnes Ágota Ákos Aladár Albert Alexandra Alfréd Andor
András Andrea Anikó Anita Anna Antal Aranka Árpád Attila Balázs Bálint
Barbara Barnabás Beáta Béla Bence Benedek Bernadett Bertalan Bianka
Boglárka Borbála Botond Brigitta Cecília Csaba Csilla Csongor Dalma
Dániel Dávid Dénes Dezső Diána Dominik Dóra Dorottya Ede Edina Edit
Elemér Emese Emil Emília Endre Enikő Erika Ernő Erzsébet Eszter Etelka
Éva Fanni Ferenc Flóra Frigyes Gabriella Gábor Gellért Gergely Gergő
Géza Gizella Gusztáv Gyöngyi György Győző Gyula Hajnalka Hedvig
Henrietta Henrik Hermina Huba Ibolya Ida Ildikó Ilona Imre Irén Irma
István Iván Izabella Jakab János Jenő Jolán József Judit Julianna
Kálmán Károly Katalin Kinga Klára Klaudia Kornél Kornélia Krisztián
Krisztina Kristóf Lajos László Lehel Lenke Levente Lili Lilla Lívia Lőrinc
Luca Lukács Magdolna Marcell Margit Mária Marianna Márk Márta Márton Máté
Mátyás Melinda Mihály Miklós Milán Mónika Nándor Nikolett Noémi Nóra
Norbert Olivér Orsolya Oszkár Ottó Pál Panna Patrik Péter Piroska
Réka Rezső Richárd Róbert Roland Rozália Rudolf Sándor Sára Sarolta
Sebestyén Szabina Szabolcs Szilárd Szilvia Szilveszter Tamás Teréz
Tibor Tihamér Tímea Tivadar Tünde Valéria Vendel Veronika Viktória
Vilma Vilmos Vince Virág Zita Zoltán Zsigmond Zsófia Zsolt Zsuzsa
Zsuzsanna
Andi Bandi Dani Feri Gabi Gyuri Jancsi Jóska Kati Laci Marcsi Misi Peti
Pisti Sanyi Tibi Tomi Zoli Zsuzsi
""".split()

HUNGARIAN_SURNAMES = """
Antal Bakó Bakos Balázs Balla Balog Balogh Bálint Bánfi Barta Bartha
Bartos Benkő Bencze Bereczki Berki Biró Bíró Boda Bodnár Bodó Bognár
Bokor Boros Bozsik Budai Csizmadia Csonka Csordás Deák Dénes Dobos Dudás
Elek Erdélyi Erdős Faragó Farkas Fazekas Fehér Fekete Fodor Fülöp Gál
Gáspár Gergely Gulyás Gyenes Győri Hajdu Hajdú Halász Harsányi Hegedűs
Hegedüs Hegyi Horvát Horváth Hornyák Huszár Illés Jakab Jancsó Jónás
Józsa Juhász Kádár Kalmár Kántor Kardos Kárpáti Katona Kelemen Kertész
Keresztes Király Kis Kiss Kocsis Koncz Kovács Kozma Kozák Kun Kulcsár
Kurucz Lakatos Lázár Lengyel Lukács Madarász Magyar Major Máté Mészáros
Mezei Miklós Molnár Nagy Nemes Németh Novák Oláh Orbán Orosz Pál Pálfi
Papp Pásztor Pataki Péter Pintér Polgár Rácz Rigó Rostás Sándor
Sárközi Sebestyén Simon Sipos Soós Somogyi Szabados Szabó Szakács Szalai
Szalay Szántó Szász Székely Szekeres Szénási Szép Szilágyi Szőke
Szűcs Szücs Takács Tamás Tóth Török Ujvári Vadász Vajda Váradi Varga
Vass Veres Vida Vincze Virág Vörös Zsigmond Szeredi Simonyi Kemény
""".split()


# Names as web addresses, mailing lists and package names write them, in
# lower case (https://translationproject.org/, selinux-policy, lkml): a
# capitalised name does not match them.
WEB_NAMES = """
github gitlab sourceforge freedesktop ubuntu fedora kde savannah bugzilla
translationproject selinux texinfo mozilla wikipedia google fsf lkml
opensuse centos freebsd openbsd netbsd kernelorg debian gnome launchpad
redhat archlinux gentoo slackware alpine apache python perl gnulib
coreutils findutils diffutils util-linux procps sysvinit systemd
freenode libera oftc ietf rfc-editor iana unicode ecma ansi posix
opengroup sourceware gcc llvm clang glibc musl busybox
""".split()


# Words so common in manuals that they are kept although they are one slip
# away from a Hungarian form (init next to inti, tail next to tali).
KEPT_NEAR_HUNGARIAN = frozenset("""
init tail ini gid uid deb eof eol orig cols elif esc hup
""".split())


def _plural(word):
    """The regular English plural or third person: boxes, directories,
    files."""
    if word.endswith(("s", "x", "z", "ch", "sh")):
        return word + "es"
    if len(word) > 1 and word.endswith("y") and word[-2] not in "aeiou":
        return word[:-1] + "ies"
    return word + "s"


def _verb_forms(entry):
    """The forms of a VERBS entry: the stem, -s, -ed and -ing."""
    double = entry.endswith("+")
    verb = entry.rstrip("+")
    stem = verb + verb[-1] if double else verb
    if verb.endswith(("ee", "ye", "oe")):
        past, present = verb + "d", verb + "ing"
    elif verb.endswith("e"):
        past, present = verb + "d", verb[:-1] + "ing"
    elif verb.endswith("y") and verb[-2] not in "aeiou":
        past, present = verb[:-1] + "ied", verb + "ing"
    else:
        past, present = stem + "ed", stem + "ing"
    return [verb, _plural(verb), past, present]


def english_words():
    """The English words and their forms, sorted."""
    out = set(IRREGULAR) | set(WORDS)
    for w in NOUNS:
        out.update((w, _plural(w)))
    for v in VERBS:
        out.update(_verb_forms(v))
    return sorted(out)


def all_words():
    """Every word of the module, sorted."""
    return sorted(set(english_words()) | set(COMMANDS) | set(PROGRAMMING) |
                  set(FILES_AND_VARIABLES) | set(FILE_NAMES) |
                  set(KEYS_AND_FIELDS) | set(COLORS) | set(NAMES) |
                  set(GIVEN_NAMES) | set(SURNAMES) | set(WEB_NAMES) |
                  KEPT_NEAR_HUNGARIAN)
