"""Units of measure, the abbreviations of everyday writing and the
abbreviations of public life (institutions, parties, organisations), with
the endings that Hungarian joins to them with a hyphen (km-re, kg-os,
EU-ban, NATO-hoz, Kft.-vel).

The checker removes the full stops at the end of a word and, when the word
is not found without them, looks it up with one full stop; so the
abbreviations that Hungarian writes with a full stop are listed with it
(stb., pl., Kft.), and are then not accepted without it. A sentence may
begin with one, so the lower-case ones are listed capitalised too (Pl.).
"""

import flags

# Units, written without a full stop (5 km, 2 dkg, 140/90 Hgmm).
UNITS = """
mm cm dm km nm ml cl dl hl mg dkg kg q mp ms
Hz kHz MHz GHz W kW MW GW mW Wh kWh MWh GWh V kV mV mA mAh Ah kJ MJ cal kcal
Pa kPa MPa hPa Hgmm atm lm lx dB Ft HUF EUR USD GBP CHF mrd Mrd
Sv mSv Bq ppm mmol mcg
db
""".split()

# Abbreviations written with a full stop (ek., mk., kk.: the spoons of
# recipes).
DOTTED = """
stb. pl. kb. ill. ún. vö. ld. sz. szül. u. krt. ker. hrsz. tel. mob.
Kft. Zrt. Nyrt. Bt. Rt. Kht. Kkt. dr. Dr. ifj. id. özv. prof.
Prof. ny. gr. br. ev. ref. kat. róm. gör. izr. sk. s.k. ti. tkp. tk. ua. uo.
i.m. min. max. átl. össz. kapcs. ford. szerk. kiad. vál. bev. jegyz. évf.
old. o. köt. fej. ált. eln. főig. ig. h. vez. ügyv. Bp. Mo. Kr. jan. febr.
márc. ápr. máj. jún. júl. aug. szept. okt. nov. dec. hétf. ltp. em. fszt.
pf. Pf. db. ea. gyak. sztv. ny.r. alt. szds. fhdgy. hdgy. ezds. őrgy.
kir. Tel. vm. m. kk. vs. ek. mk. cs. cca. uő. okl.
""".split()

# Abbreviations of public life, written in capitals.
ACRONYMS = """
EU ENSZ NATO MÁV BKV BKK OTP MTA ELTE BME SZTE PTE DE ME SZIE MATE KRE PPKE
NKE OKJ KSH NAV NEAK OEP ÁNTSZ NNGYK MTI MTVA MR MTV RTL ATV HVG BBC CNN AP
AFP EKB IMF WHO UNESCO UNICEF OECD EBESZ EP ET EB VB BL NB MLSZ MOB MOL MVM
MNB GVH NMHH ÁSZ AB OGY KEH MÁK NAIH NFSZ GDP ÁFA SZJA TAJ TB GYES GYED CSED
CSOK ÁSZF GYIK EKG MRI CT HIV AIDS COVID PCR ÁOK SOTE DOTE KLTE JATE BGE OE
SZE NYE EKE MSZP SZDSZ MDF KDNP FKGP MIÉP LMP DK MKKP MSZMP MDP MKP SZDP USA
NSZK NDK SZU SZSZK KGST EGK EFTA NAFTA OPEC CIA FBI KGB NASA ESA CERN FIFA
UEFA NOB FINA WWF ÁVH ÁVO MTK FTC UTE DVSC ZTE ETO DVTK MAHART MALÉV VOLÁN
HÉV MÁV-START GYSEV NIF KKV ÁNTSZ OMSZ KRESZ BTK PTK NKOH
TIT MADISZ KISZ MSZOSZ SZOT OTI MEASZ MÉSZ MOME MKE SZFE TF NYME OSZK PIM
MNM MNG OSZMI MÁÉRT KMKSZ RMDSZ VMSZ MKP EMNP
ELKH NKFIH MTMT ERC BCE CEU OKTV EFOP GINOP RRF NFÜ NHKV DÁP BUX BÉT KELER
NNK EMMI ITM NGM NKM IM NVB NVI TASZ KEHI NBSZ ORFK OKF OGYÉI OKFŐ NÉBIH MVH
MSZ EKHO ÁNYK GYOD MNV MKIK VOSZ MGYOSZ PDSZ DÉMÁSZ FCSM OMÉK
IOC IHF ISU ITF WTA MKSZ MKOSZ MVLSZ MÚSZ MASZ MJSZ
HPV RSV SARS ADHD COPD IVF
VIP CFO ESG GDPR PUK MMS SUV UHD PhD
""".split()

# Lower-case abbreviations that are read as words (áfás, szja-t).
LOWER = """
áfa szja tb
""".split()


def add_units(registry, entries):
    """Adds the units and abbreviations with the hyphenated endings; the
    capitalised abbreviations of three letters or more also stand in
    compounds (ENSZ-közgyűlés, NATO-csúcs), two-letter ones start a whole
    word (EU-tagállam). Returns the number of words added."""
    n = 0
    for w in UNITS + DOTTED + ACRONYMS + LOWER:
        old = entries.get(w, "")
        if old.startswith("!"):
            continue
        extra = flags.HYPHENATED_FLAG
        if w.isupper() and len(w) >= 3:
            extra += flags.COMPOUND_FLAG
        elif w.isupper():
            extra += flags.COMPOUND_FIRST_FLAG
        entries[w] = old + "".join(x for x in extra if x not in old)
        n += 1
        if w.endswith(".") and w[:1].islower() and w.count(".") == 1:
            cap = w[:1].upper() + w[1:]
            old = entries.get(cap, "")
            entries[cap] = old + "".join(x for x in flags.HYPHENATED_FLAG if x not in old)
            n += 1
    return n
