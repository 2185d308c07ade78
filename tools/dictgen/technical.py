"""Hand-written vocabulary of technical writing that web text shows too
rarely: Hungarian terms of computing with their regular paradigm, verbs of
computing, abbreviations, and foreign words that Hungarian technical text
uses with hyphenated endings (inode-ok, byte-ot).

Written from knowledge of the language; the build gives each word the
regular flags of its shape (see build.technical_entries).
"""

# Nouns of computing; each takes the regular noun paradigm of its shape and
# stands in compounds.
NOUNS = """
hisztogram paraméter konfiguráció könyvtár mappa kiszolgáló felhasználó
beállítás telepítés fájl fájlrendszer állomány adatbázis adat metaadat
gyorsítótár puffer tároló meghajtó lemez partíció kötet blokk szektor bájt
kilobájt megabájt gigabájt terabájt processzor memória hálózat protokoll
csomag csatlakozó cím kapcsoló opció argumentum változó függvény eljárás
metódus osztály objektum példány modul interfész felület ablak menü gomb
ikon párbeszédablak eszköztár állapotsor billentyű billentyűzet
billentyűkombináció egér kurzor képernyő nyomtató szkript parancs
parancsfájl parancssor héj terminál konzol folyamat szál ütemező kernel
rendszermag illesztőprogram hardver szoftver alkalmazás program
programozó fejlesztő forráskód kód fordító értelmező hibakereső
hibaüzenet figyelmeztetés naplófájl napló bejegyzés rekord mező tábla
táblázat lekérdezés index kulcs tömb lista oszlop karakter karakterlánc
sztring szöveg szövegfájl kódolás karakterkészlet tabulátor szóköz újsor
sortörés elválasztó határoló kifejezés minta illeszkedés egyezés keresés
csere rendezés szűrő szűrés átirányítás csővezeték jogosultság engedély
tulajdonos csoport jelszó azonosító hitelesítés titkosítás rejtjelezés
rejtjelező tanúsítvány aláírás kivonat kivonatoló ellenőrzőösszeg
tömörítés archívum mentés visszaállítás frissítés verzió kiadás javítás
függőség csomagkezelő forrás hivatkozás csatolás csatolási eszköz
eszközfájl foglalat gazdagép tartomány átjáró útválasztó tűzfal böngésző
weboldal honlap letöltés feltöltés kapcsolat munkamenet időtúllépés
időbélyeg dátum időzóna dokumentáció kézikönyv súgó leírás szintaxis
operátor operandus precedencia utasítás ciklus feltétel elágazás rekurzió
iteráció algoritmus adatszerkezet verem kupac gráf csomópont mutató
referencia típus alapértelmezés inicializálás hexaszámjegy számjegy
bittérkép üreshely lapdobás kocsivissza visszaperjel perjel
kettőspont pontosvessző aláhúzás idézőjel zárójel kapcsos szögletes
granularitás interoperabilitás kompatibilitás hordozhatóság
megvalósítás implementáció dekódolás kódoló dekódoló tömörítő kitömörítés
csonkolás kerekítés túlcsordulás alulcsordulás nyomkövetés naplózás
ütemezés szinkronizálás szinkronizáció gyökérkönyvtár alkönyvtár
munkakönyvtár kezdőkönyvtár szülőkönyvtár lemezkép kép képfájl
tükör tükrözés replikáció fürt virtualizáció konténer képernyőkép
videó hang hangkártya videókártya grafika megjelenítő kijelző
felbontás képpont betűkészlet betűtípus kódlap nyelv fordítás
honosítás lokalizáció terület területi bővítmény kiterjesztés
előtag utótag kiterjesztés jelző kapcsolósor alparancs
regiszter megszakítás kivétel jelzés szemafor zárolás holtpont
időkorlát kvóta korlát méret hossz szélesség magasság
""".split()

# Verbs of computing, with the regular conjugation of their stem.
VERBS = """
konfigurál telepít eltávolít frissít inicializál formáz particionál
tömörít kitömörít csomagol kicsomagol indít leállít újraindít betölt
letölt feltölt másol átnevez áthelyez szerkeszt fordít futtat hitelesít
titkosít rejtjelez visszafejt kódol dekódol konvertál importál exportál
negál definiál deklarál implementál interpretál optimalizál szinkronizál
validál naplóz ütemez pufferel indexel rendez szűr csatol leválaszt
csatlakoztat lekérdez beállít módosít megnyit kiválaszt kijelöl
megjelenít elrejt átirányít kiír beolvas összefűz összevon feloszt kibont
felülír hozzáfűz lefoglal felszabadít zárol felold engedélyez letilt
csonkol kerekít kivonatol tallóz archivál tükröz replikál virtualizál
honosít lokalizál parszol generál aktivál deaktivál regisztrál
zsugorít csonkít kanonikalizál tabulál pozicionál szegmentál kalibrál
címkéz gördít lecsupaszít dekonfigurál
multiplexel portol linkel szkriptel hashel diffel patchel mergel forkol
klónoz renderel logol szkennel pingel tesztel debugol kompilál allokál
dealokál instanciál iterál szerializál deszerializál tokenizál normalizál
verifikál autentikál autorizál migrál emulál szimulál monitoroz profiloz
paraméterez kommentel idézőjelez defragmentál gyorsítótáraz bufferel
lapoz görget újrafordít újratelepít lefordít átméretez átformáz enkódol
visszaállít
""".split()

# First parts of compounds borrowed from Greek and Latin (metaadat,
# pszeudoterminál, nanomásodperc) and clipped words (konfigfájl).
COMBINING_FORMS = """
meta pszeudo multi mini mikro makro nano auto kilo mega giga tera hexa
szuper hiper inter intra kvázi poli mono konfig info admin
""".split()

# Adjectives that end compounds, also after a hyphen (platformfüggetlen,
# POSIX-kompatibilis, Unicode-semleges), but start none: each with the
# harmony of its endings (kompatibilisek, specifikusak), which those that
# the web text shows without endings take (None: the word keeps what it has).
ADJECTIVE_TAILS = {"független": "F", "kompatibilis": "F", "inkompatibilis": "F",
                   "semleges": "F", "hű": "F", "specifikus": "B", "szerű": "F",
                   "közi": None}

# Abbreviations as written, with hyphenated endings; those of three or more
# letters also start and end compounds (HTTP-kiszolgáló, CD-ROM-meghajtó).
ABBREVIATIONS = """
URL URI HTTP HTTPS FTP SFTP SSH SSL TLS DNS DHCP TCP UDP ICMP LAN WAN VPN
NAT MAC CPU GPU RAM ROM BIOS UEFI USB SSD HDD RAID LVM NFS SMB ISO ASCII
UTF PDF PNG JPEG GIF SVG HTML XML JSON YAML CSV SQL API ABI SDK IDE GUI
CLI TTY PTY PID UID GID EOF NUL FIFO MIME POSIX GNU GPL LGPL BSD UNIX DVD
LED LCD RGB CSS PHP ACL UUID GUID MBR GPT FAT NTFS IRQ DMA PCI SATA SCSI
ATA CRC SHA RSA DSA GPG PGP VGA HDMI DPI ELF PAM LDAP SNMP NTP SMTP IMAP
POP MTA IRC RPC IPC MTU ARP TTL WWW RFC FAQ ANSI IEEE EBCDIC CRLF TAB ESC
CTRL ALT SHIFT ENTER OK IP ID CD PC OS TV HD IO UI DB VM GB MB KB TB CR
LF KiB MiB GiB TiB kB
RPM DEB ODT ODS ODP ODG ODF CVE SPDX LZMA LZO ZIP TAR AVI MKV OGG OGV WAV
MIDI TIFF BMP ICO EPS DVI TEX RTF DOC DOCX XLS XLSX PPT PPTX EPUB CHM WOFF
TTF OTF PCX XCF PSD XPM XBM COFF DWG DXF TSV LDIF VCF ICS MBOX KML GPX APFS
UDF HFS XFS JFS ZFS MPEG AAC WMA WMV FLV MOV WEBM PNM PBM PGM PPM EXR HEIF
HEIC AVIF JPG SVGZ XPS DJVU CBZ CBR MOBI CPIO ARJ LHA LZH RAR CAB MSI DMG
APK JAR WAR XPI IMG VHD VDI VMDK QCOW NRG BIN CUE MDF SRT VTT TOML INI XSD
XSLT DTD RDF WSDL SOAP CGI ASP JSP ASN PEM DER CSR CRL OCSP
""".split()

# Foreign words of technical text, written as in the source language; they
# take hyphenated endings and stand in compounds (inode-térkép).
FOREIGN = """
inode byte cache proxy host shell script kernel socket daemon hash link
plugin widget token buffer driver string bug patch commit branch merge
flag login backup thread pipe escape batch callback framework stream
cookie session timeout update upgrade debug printf bash grep sed awk gzip
git vim emacs sudo ssh cron systemd udev linux unix windows java python
perl ruby javascript html xml json yaml csv pdf png jpeg svg unicode
regex glob wildcard symlink hardlink mount umask chmod chown stdin stdout
stderr null fifo tty pty mime url uri http https ftp dns tcp udp posix
gnu root wiki blog email online offline apt
""".split()
