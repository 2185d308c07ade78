"""Hand-written everyday vocabulary that the headwords and the web text give
too rarely or lose to the slip filters (ezer looks like a slip of ezre, hadd
of had, elől of elöl): numerals, pronouns, particles, postpositions,
adverbs, and everyday nouns, adjectives and verbs of news, sport, cooking,
health and culture. The words of each field that the lists below lack are
in the modules of the package vocabulary.

Written from knowledge of the language. The build gives nouns and
adjectives the regular paradigm of their shape, verbs the regular
conjugation with the verbal prefixes; the other words and the listed forms
stand as they are.
"""

import vocabulary

# Nouns: the regular noun paradigm of their shape; they stand in compounds.
NOUNS = """
lecsó bérc galagonya tulipán gyömbér aszály futballista kardiológus
hipertónia kardiológia onkológus onkológia neurológus neurológia
pszichológus pszichiáter gyermekorvos háziorvos fogorvos szemész bőrgyógyász
nőgyógyász sebész aneszteziológus radiológus belgyógyász reumatológus
diabétesz cukorbetegség vérnyomás koleszterin infarktus stroke agyvérzés
allergia asztma migrén depresszió szorongás álmatlanság elhízás
vitamin antibiotikum fájdalomcsillapító lázcsillapító
gyulladáscsökkentő vérhígító tabletta kapszula kenőcs szirup injekció
védőoltás oltóanyag oltás vakcina járvány világjárvány fertőzés kórokozó
baktérium vírus koronavírus influenza megfázás nátha köhögés torokfájás
láz fejfájás hasfájás hányinger hasmenés székrekedés ízület izom csont
gerinc derék térd boka csukló könyök váll nyak tarkó homlok halánték
szemöldök szempilla fül orr száj ajak fog nyelv torok tüdő szív máj vese
gyomor bél epe hasnyálmirigy pajzsmirigy bőr haj köröm vér vérkép
vércukor kórház rendelő rendelés szakrendelő mentő mentőautó mentőállomás
ügyelet recept gyógyszertár patika gyógyszerész ápoló ápolónő betegség
tünet kezelés gyógymód műtét vizsgálat szűrővizsgálat ultrahang röntgen
diéta étrend testmozgás edzés közérzet immunrendszer anyagcsere
kalória fehérje szénhidrát zsír rost cukor só
lecsókolbász kolbász szalámi sonka szalonna virsli hurka
paprika pirospaprika fűszerpaprika paradicsom hagyma vöröshagyma
fokhagyma újhagyma uborka cukkini padlizsán sárgarépa petrezselyem
zeller karalábé káposzta kelkáposzta karfiol brokkoli spenót sóska saláta
burgonya krumpli bab borsó lencse kukorica gomba tök sütőtök cékla retek
torma kapor majoránna bazsalikom oregánó rozmaring kakukkfű babérlevél
szegfűszeg fahéj vanília szerecsendió köménymag kömény bors borsikafű
alma körte szilva barack őszibarack sárgabarack cseresznye meggy eper
málna szeder áfonya ribizli egres szőlő dinnye görögdinnye sárgadinnye
citrom narancs mandarin grapefruit banán ananász kivi mangó füge datolya
mazsola dió mogyoró mandula gesztenye mák
liszt rétesliszt cukor porcukor kristálycukor élesztő sütőpor szódabikarbóna
tojás tojássárgája tojásfehérje vaj margarin olaj olívaolaj napraforgóolaj
tej tejföl tejszín habtejszín joghurt kefir túró sajt ecet méz lekvár
zsemle kifli kenyér pogácsa kalács rétes torta sütemény piskóta palacsinta
gombóc galuska nokedli tészta metélt csiga leves gulyás pörkölt paprikás
főzelék köret mártás szósz fasírt rántott sült pecsenye halászlé
húsleves gyümölcsleves krémleves fagylalt fagyi csokoládé kakaó kávé tea
bor sör pálinka fröccs üdítő ásványvíz szörp limonádé
fazék lábas serpenyő tepsi sütő tűzhely hűtő hűtőszekrény
fagyasztó turmixgép robotgép habverő fakanál merőkanál szűrő szita
reszelő hámozó vágódeszka tál tányér pohár bögre csésze kancsó evőkanál
teáskanál kávéskanál késhegy csipet marék gerezd szelet kocka karika
recept hozzávaló elkészítés sütés főzés párolás pirítás
mérkőzés meccs bajnokság kupa döntő elődöntő negyeddöntő csoportkör
forduló félidő hosszabbítás tizenegyes büntető szöglet szabadrúgás
bedobás les gól gólpassz kapus védő középpályás csatár edző szövetségi
játékvezető bíró partjelző szurkoló drukker stadion pálya lelátó
válogatott csapat klub egyesület sportág labdarúgás futball kézilabda
kosárlabda vízilabda röplabda jégkorong tenisz asztalitenisz úszás
atlétika torna vívás birkózás ökölvívás cselgáncs kajak kenu evezés
kerékpározás maraton futás olimpia világbajnokság
érem aranyérem ezüstérem bronzérem dobogó rekord világrekord helyezés
pontszám eredmény győzelem vereség döntetlen
kormány miniszter miniszterelnök államtitkár képviselő parlament
országgyűlés önkormányzat polgármester jegyző közgyűlés testület
választás szavazás népszavazás párt ellenzék törvény rendelet határozat
javaslat módosítás költségvetés adó járulék nyugdíj nyugdíjas fizetés
bér munkabér munkanélküliség infláció forint euró dollár árfolyam
tőzsde bank hitel kölcsön kamat befektetés vállalkozás vállalat cég
gyár üzem bolt üzlet áruház piac vásár termelő fogyasztó
rendőrség rendőr tűzoltó tűzoltóság katasztrófavédelem baleset
közlekedés forgalom dugó autópálya főút mellékút körforgalom jelzőlámpa
gyalogátkelő járda kerékpárút buszmegálló megálló állomás pályaudvar
vasút vonat villamos busz trolibusz metró taxi repülőtér repülőgép
pótlóbusz menetrend menetjegy bérlet jegy késés
iskola óvoda bölcsőde egyetem főiskola gimnázium szakközépiskola
osztály tanterem tanár tanító tanítónő óvónő igazgató diák tanuló
hallgató érettségi felvételi vizsga dolgozat bizonyítvány osztályzat
tankönyv füzet tolltartó iskolatáska szünet vakáció tanév félév
színház mozi múzeum galéria kiállítás koncert hangverseny fesztivál
előadás bemutató premier darab rendező színész színésznő énekes zenész
zenekar kórus dal album lemez film sorozat regény novella vers költő
író könyv kötet kiadó fülszöveg olvasó közönség kritika díj
templom kápolna kastély vár palota híd tér utca sugárút körút
falu város főváros megye járás kerület tanya szőlőhegy domb hegy völgy
folyó patak tó tenger part sziget erdő mező rét liget park kert
időjárás eső zápor zivatar vihar szél hó havazás jég fagy dér köd
napsütés felhő hőség kánikula hőmérséklet előrejelzés
család szülő anya apa édesanya édesapa nagymama nagypapa nagyszülő
gyerek gyermek fiú lány testvér báty öcs nővér húg unoka nagynéni
nagybácsi unokatestvér férj feleség házaspár menyasszony vőlegény
esküvő lakodalom keresztelő születésnap névnap ünnep karácsony húsvét
pünkösd szilveszter újév farsang vasárnap hétfő kedd szerda csütörtök
péntek szombat hétvége január február március április május június
július augusztus szeptember október november december tavasz nyár ősz
tél reggel délelőtt dél délután este éjszaka éjfél
lakás ház szoba konyha fürdőszoba nappali hálószoba előszoba erkély
terasz pince padlás kapu kerítés udvar garázs ablak ajtó lépcső lift
bútor asztal szék kanapé fotel ágy szekrény polc lámpa szőnyeg függöny
turista turizmus szálloda szállás panzió kemping strand uszoda fürdő
kirándulás túra kilátó látnivaló nevezetesség útikönyv idegenvezető
nyaralás utazás bőrönd útlevél
posztolás bejegyzés hozzászólás internet okostelefon mobil
telefon tablet laptop számítógép alkalmazás honlap
tanfelügyelő tanfelügyelőség őshaza gumikesztyű kesztyű
""".split() + vocabulary.NOUNS

# Adjectives: case endings, plural and accusative with the linking vowel
# of an adjective, the -n adverb, the comparative and -ság/-ség.
ADJECTIVES = """
földalatti rendkívüli
piros fehér fekete sárga zöld kék barna szürke lila rózsaszín narancssárga
puha kemény ropogós omlós szaftos porhanyós sós édes savanyú keserű csípős
fűszeres zamatos friss száraz nedves forró meleg langyos hideg hűvös
finom ízletes tápláló egészséges beteg lázas fáradt álmos éhes szomjas
boldog szomorú vidám mérges ideges nyugodt csendes hangos gyors lassú
magas alacsony hosszú rövid széles keskeny vastag vékony nehéz könnyű
drága olcsó gazdag szegény fiatal idős öreg régi modern korszerű
hiteles pontos biztos bizonytalan lehetséges valószínű fontos érdekes
unalmas szép csúnya tiszta piszkos kellemes kellemetlen hasznos
veszélyes biztonságos sikeres sikertelen hivatalos országos helyi
nemzetközi hazai külföldi belföldi ásványi mikrohullámú közösségi
""".split() + vocabulary.ADJECTIVES

# Verbs: the regular conjugation of their shape, with the verbal prefixes.
VERBS = """
tér pirít párol szeletel kockáz reszel hámoz darál dinsztel fűszerez sóz
borsoz ízesít kever habar dagaszt nyújt tálal díszít süt főz forral
rotyog fő besűrűsödik sűrít hűt fagyaszt olvaszt melegít suttog csörren
csörög robog szalad rohan fut ugrik úszik evez tekézik focizik edz
narrál posztol lájkol kommentel megoszt szavaz választ tüntet nyilatkozik
gratulál ünnepel nyer veszít győz kikap dönt nevel nevelget döntöget
tanul tanít olvas ír számol rajzol fest énekel táncol játszik nevet sír
mosolyog beszélget telefonál utazik kirándul nyaral túrázik kerékpározik
vásárol fizet spórol dolgozik pihen ébred kel reggelizik ebédel
vacsorázik takarít mos vasal mosogat főzöget kertészkedik ültet öntöz
gyomlál kapál ás metsz szüretel arat vet
gyógyul gyógyít kezel vizsgál operál oltat fertőtlenít fertőz köhög tüsszent
""".split() + vocabulary.VERBS

# Words without endings: particles, conjunctions, adverbs, interjections.
WORDS = """
hadd nyilván talán persze bizony biztosan valószínűleg egyébként
mindenesetre legalább legfeljebb körülbelül mintegy majdnem csaknem
szinte éppen épp pont rögtön azonnal hamarosan nemsokára mindjárt
tegnap ma holnap tegnapelőtt holnapután most akkor azután aztán utána
előbb később korábban régen mostanában napjainkban manapság idén tavaly
jövőre azóta eddig addig ameddig mióta mialatt miközben amíg
itthon otthon idehaza külföldön bent kint fent lent elöl hátul
fölül alul középen közel távol messze
igen nem ne sem is se csak már még mindig soha sosem néha gyakran ritkán
mindenhol mindenütt sehol valahol bárhol akárhol máshol
mindenhogy valahogy sehogy akárhogy máshogy másképp másként
ugye vajon hát tehát ugyanis ugyanakkor viszont azonban mégis
pedig illetve valamint továbbá sőt hanem vagyis azaz mivel minthogy
jóllehet habár bár noha ámbár hiszen különben egyszóval
jaj hű ó ejha hurrá oké szia sziasztok helló viszlát
muszáj kénytelen szabad tilos
régóta amióta rendkívül mindemellett mindamellett
rendszerint délután délelőtt mindenekelőtt ezenkívül azonkívül ezentúl
azontúl mindazonáltal körülbelül emellett amellett ezalatt azalatt
mialatt ezelőtt azelőtt ezután azután miután nemcsak nemigen nemhogy
mégpedig mégse mégsem mégis egyszersmind
hova hová ahova ahová sehova sehová valahova valahová bárhova bárhová
mindenhova mindenhová honnan ahonnan valahonnan sehonnan mindenhonnan
hol ahol merre amerre meddig ameddig mikor amikor miért amiért hogyan
ahogyan ahogy innen onnan ide oda ugye bárhány ugyaninnen
vedd vidd tedd hidd edd idd vegyük vigyük tegyük higgyük
""".split() + vocabulary.WORDS

# Numerals, pronouns and postpositions with their endings, written out:
# their forms are irregular (ezer: ezret, ezrek; én: engem; mögött:
# mögöttem).
FORMS = """
ezer ezret ezrek ezreket ezrekben ezrével ezerben ezerrel ezerre ezerhez
ezernél ezertől ezerből ezres ezrest ezresek ezreseket ezredik ezrede
kétezer háromezer négyezer ötezer hatezer hétezer nyolcezer kilencezer
tízezer húszezer harmincezer negyvenezer ötvenezer hatvanezer
hetvenezer nyolcvanezer kilencvenezer százezer
egymillió millió milliók milliót milliárd milliárdot milliárdok
százmillió tízmillió
egy kettő két három négy öt hat hét nyolc kilenc tíz tizenegy tizenkettő
tizenkét tizenhárom tizennégy tizenöt tizenhat tizenhét tizennyolc
tizenkilenc húsz huszonegy huszonkettő huszonkét harminc negyven ötven
hatvan hetven nyolcvan kilencven száz kétszáz háromszáz négyszáz ötszáz
hatszáz hétszáz nyolcszáz kilencszáz
első második harmadik negyedik ötödik hatodik hetedik nyolcadik
kilencedik tizedik huszadik századik
egyszer kétszer háromszor négyszer ötször többször sokszor
én te ő mi ti ők engem téged őt minket titeket őket
nekem neked neki nekünk nektek nekik
velem veled vele velünk veletek velük
rólam rólad róla rólunk rólatok róluk
tőlem tőled tőle tőlünk tőletek tőlük
nálam nálad nála nálunk nálatok náluk
hozzám hozzád hozzá hozzánk hozzátok hozzájuk
bennem benned benne bennünk bennetek bennük
belőlem belőled belőle belőlünk belőletek belőlük
belém beléd bele belénk belétek beléjük
rám rád rá ránk rátok rájuk
érted érte értünk értetek értük
szerintem szerinted szerinte szerintünk szerintetek szerintük
mögöttem mögötted mögötte mögöttünk mögöttetek mögöttük
előttem előtted előtte előttünk előttetek előttük
mellettem melletted mellette mellettünk mellettetek mellettük
alattam alattad alatta alattunk alattatok alattuk
fölöttem fölötted fölötte fölöttünk fölöttetek fölöttük
felettem feletted felette felettünk felettetek felettük
köztem közted közte köztünk köztetek köztük
nélkülem nélküled nélküle nélkülünk nélkületek nélkülük
miattam miattad miatta miattunk miattatok miattuk
helyettem helyetted helyette helyettünk helyettetek helyettük
utánam utánad utána utánunk utánatok utánuk
elém eléd elé elénk elétek eléjük
elől előle előlem előled előlünk előletek előlük
felől felőle felőlem felőled felőlünk felőletek felőlük
mögül mögüle mögülem mögüled alól alóla alólam fölül fölüle
körülöttem körülötte körülöttünk körülöttük
ellenem ellened ellene ellenünk ellenetek ellenük
magam magad maga magunk magatok maguk magamat magadat magát magunkat
magatokat magukat magamnak magának maguknak magammal magával magukkal
egymás egymást egymásnak egymással egymásról egymásra egymástól
valaki valakit valakinek valakivel senki senkit senkinek mindenki
mindenkit mindenkinek mindenkivel bárki bárkit bárkinek akárki
valami valamit valaminek valamivel semmi semmit semminek semmivel
minden mindent mindennek mindennel bármi bármit akármi
valamelyik valamelyiket semelyik bármelyik akármelyik mindegyik
mindegyiket mindkettő mindkettőt mindkét egyik másik egyiket másikat
melyik melyiket amelyik amelyiket
ilyen olyan ilyet olyat ilyenkor olyankor ekkor akkor ekkora akkora
mekkora amekkora ennyi annyi mennyi amennyi ennyit annyit mennyit
tiéd tiédet tiédnek tiédre tiédhez tiédből tiédben tiéddel tiédről tiédtől
tiédnél tiédért tiédbe tiédig
tieid tieidet tieidnek tieidre tieidhez tieidből tieidben tieiddel tieidről
tieidtől tieidnél tieidért tieidbe
tieitek tieiteket tieiteknek tieitekre tieitekhez tieitekből tieitekben
tieitekkel tieitekről tieitektől tieiteknél tieitekért tieitekbe
mienk mienket mienknek mienkkel mienkre tietek tieteket tieteknek tietekkel
""".split() + vocabulary.FORMS

# Postpositions and the forms that Hungarian writes apart from the word
# before them (vér szerinti, más néven, hosszú távú, személy szerint): a
# web word made of a word and one of these is two words run together.
POSTPOSITIONS = """
szerint szerinti néven távú távon távra alatt alatti felett feletti fölött
fölötti mellett melletti mögött mögötti előtt előtti után utáni között
közötti közti miatt nélkül nélküli helyett iránt iránti részére számára
során folytán révén végett óta múlva képest szemben szembeni mentén
kívül kívüli belül belüli túli körül körüli keresztül gyanánt
""".split()

# Words that Hungarian writes apart from the word after them (még egyszer,
# nem volt, annak idején, egyszer csak): a web word that is one of these
# and another word, and no headword, is two words run together. (jó and
# minden start too many real compounds: jókedv, mindenkor.)
APART_FIRST = """
nem még egyszer annak ennek
""".split()

# Pronouns, quantifiers and adverbs that stand in no compound.
NON_COMPOUNDING = POSTPOSITIONS + """
más másik mind minden egyik semmi valami bármi saját ilyen olyan
nagyon kevésbé leginkább mindig soha igen nem
""".split()
