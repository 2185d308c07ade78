"""Place names: Hungarian settlements, counties, regions, mountains and
waters, places abroad with Hungarian names, and the cities and continents
of the world. Written from knowledge of Hungarian geography; countries
come from the Hungarian translations of the iso-codes package (see
names.py).

A place takes the inner local cases (-ban/-ben, -ba/-be, -ból/-ből:
Győrben) or the surface ones (-on/-en/-ön, -ra/-re, -ról/-ről: Szegeden);
usage decides, not the shape, so each name is listed in its group. Waters
and some names take both (a Dunán, a Dunában).
"""

# Settlements and quarters of Budapest with -on/-en/-ön (Szegeden).
HU_SURFACE = """
Budapest Pest Buda Óbuda Újpest Kispest Csepel Pesterzsébet Rákospalota
Pestszentlőrinc Pestszentimre Soroksár Budafok  Rákoskeresztúr
Rákosliget Rákosmente Rákoshegy Rákosszentmihály Rákoscsaba Rákoskert
Sashalom Mátyásföld Cinkota Árpádföld Angyalföld Kelenföld Lágymányos
Gellérthegy Sasad Gazdagrét Őrmező Albertfalva  Rózsadomb Pasarét
Csillaghegy Békásmegyer Pesthidegkút Kőbánya Káposztásmegyer Újpalota
Rákosfalva Herminamező Svábhegy Margitsziget Vérmező Kőbánya-Kispest
Pestújhely Újmegyer Havanna-lakótelep Wekerletelep  Csillagtelep
Szeged Miskolc Nyíregyháza Kecskemét Székesfehérvár Szombathely Szolnok
Tatabánya Kaposvár Békéscsaba Zalaegerszeg Nagykanizsa Hódmezővásárhely
Érd Baja Szekszárd Pécs Tata Dorog Ajka Várpalota Balatonfüred Keszthely
Hévíz Siófok Paks Dombóvár Mohács Szigetvár Komló Siklós Kalocsa Kiskunhalas
Kiskunfélegyháza Kiskőrös Szentes Makó Csongrád Gyula Orosháza Békés
Szarvas Mezőtúr Karcag Törökszentmiklós Gyöngyös Heves Mezőkövesd Ózd
Kazincbarcika Sárospatak Sátoraljaújhely Mátészalka Kisvárda Fehérgyarmat
Hajdúszoboszló Hajdúnánás Balassagyarmat Pásztó Bátonyterenye
Mosonmagyaróvár Csorna Kapuvár Kőszeg Sárvár Körmend Celldömölk
Szentgotthárd Zalaszentgrót Letenye Tapolca Sümeg Zirc Pápa Enying
Sárbogárd Dunaföldvár Bonyhád Tolna Bátaszék Barcs Nagyatád Csurgó Fonyód
Balatonboglár Balatonlelle Balatonföldvár Szigetszentmiklós Dunakeszi
Gödöllő Vác Szentendre Budaörs Cegléd Nagykőrös Monor Dabas Gyál
Százhalombatta Veresegyház Vecsés Pilisvörösvár Budakeszi Szob Nagymaros
Visegrád Polgár Tiszafüred Kisújszállás Túrkeve Kiskunmajsa Jánoshalma
Kecel Kunszentmiklós Lajosmizse Tiszakécske Izsák Solt Soltvadkert Hajós
Bácsalmás Mórahalom Kistelek Sándorfalva Mindszent Algyő Mezőhegyes
Battonya Mezőkovácsháza Sarkad Szeghalom Vésztő Füzesgyarmat Dévaványa
Gyomaendrőd Tótkomlós Kondoros Elek Szerencs Sajószentpéter Putnok Encs
Szikszó Mezőcsát Nyékládháza Felsőzsolca Cigánd Gönc Abaújszántó Rudabánya
Pétervására Bélapátfalva Rétság Martfű Jászárokszállás Jászfényszaru
Újszász Tiszaföldvár Újfehértó Baktalórántháza Tiszalök Derecske Kaba
Nádudvar Pannonhalma Fertőd Vasvár Bük Csepreg Herend Balatonkenese Mór
Bicske Velence Martonvásár Kisbér Bábolna Ács Pécsvárad Szentlőrinc Tab
Pomáz Gyömrő Üllő Pécel Nagykáta Ócsa Albertirsa Tököl Szigethalom
Halásztelek Kistarcsa Kerepes Maglód Isaszeg Aszód Tura Piliscsaba Solymár
Budakalász Verőce Sződliget Göd Fót Törökbálint Biatorbágy Diósd Sóskút Páty
Zsámbék  Kiskunlacháza Ráckeve Dömsöd Dunavecse Szabadszállás
Kerekegyháza Tompa   Lillafüred Szilvásvárad Dobogókő
Galyatető Mátrafüred Mátraháza Parád Noszvaj Bogács Egerszalók Őriszentpéter
Piszkéstető Iharkút Szalafő Máta
 Orfű Abádszalók Kunhegyes Fegyvernek Kenderes Tiszaroff Szentes
Bogyiszló Decs   Leányfalu Tahitótfalu Szigetmonostor Pilis
Szada Mogyoród Csömör Nagytarcsa Ecser   Ócsa
Balatonakarattya Balatonvilágos  Alsóörs Révfülöp
Badacsonytomaj  Szigliget Vonyarcvashegy Gyenesdiás Zalakaros
Balatonmáriafürdő Balatonkeresztúr Balatonszemes Balatonszárszó Szántód
Kőröshegy Somogyvár  Kadarkút Igal  Csákvár 
Agárd Kápolnásnyék Pusztaszabolcs Rácalmás Kulcs  Dunapentele
Bodajk Csókakő  Pátka Nagyvenyim Mezőfalva Cece Simontornya
Hőgyész Gyönk Nagymányok Pécsvárad Mecseknádasd  Bóly Sásd Sellye
Szentlőrinc  Pellérd Magyarbóly Vajszló Drávaszabolcs
Felcsút Kapolcs Alcsút Hollókő Ópusztaszer Pákozd Sopronkőhida
Tápiószele Tápiószecső Tápióbicske Sülysáp Mende Gomba Pánd Tápiógyörgye
Zagyvarékas Tiszaalpár Ásotthalom Röszke Kübekháza Deszk Kiszombor Ferencszállás
Nagylak Csanádpalota Apátfalva Pitvaros Ambrózfalva Nagymágocs Derekegyház
Nagyszénás Gádoros Kardoskút Békésszentandrás Öcsöd
Tiszasas Csépa Szelevény Cserkeszőlő Tiszainoka Nagyrév Tiszakürt
Lakitelek Nyárlőrinc Városföld Helvécia Ballószög Fülöpháza Kunadacs
Kunpeszér Tass Apostag Dunaegyháza Harta Dunapataj
Ordas Géderlak Uszód Foktő Fajsz Dusnok Bátya Szakmár Homokmégy Öregcsertő
Érsekcsanád Sükösd Nagybaracska Dávod Hercegszántó Gara Katymár Madaras
Kelebia Kisszállás Kunbaja Borota Rém Mélykút Csengele
Pusztamérges Öttömös Ruzsa Zákányszék Domaszék Forráskút Üllés
Szatymaz Zsombó Tiszasziget Gyála Újszentiván Óföldeák Földeák
Hajdúbagos Mikepércs Sáránd Pocsaj Esztár Kismarja
Bojt Szentpéterszeg Hencida Konyár Tépe
Bakonszeg Bihartorda Sáp Furta Zsáka Vekerd Mezősas Csökmő Újiráz Ártánd
Tiszacsege Tiszadob Tiszalúc
Bükkszentkereszt Répáshuta Miskolctapolca
Cserépfalu Bükkzsérc Tard Szomolya Kács
Aggtelek Jósvafő Szögliget Bódvaszilas Tornanádaska Perkupa
Boldogkőváralja Hejce Telkibánya Pálháza Füzér Mád Tállya
Tarcal Bodrogkeresztúr Bodrogkisfalud Erdőbénye Olaszliszka
Hercegkút Makkoshotyka Tolcsva Golop Monok Legyesbénye
Bükkszentlászló Hejőcsaba Görömböly Alsózsolca Emőd Pázmánd
Gödöllő-Máriabesnyő Máriabesnyő Pilisszentkereszt Pilisszántó Piliscsév
Csobánka Királyerdő Erzsébettelep Szemeretelep Lakatostelep Óhegy
Józsefhegy Ferenchegy Pesterzsébet-Szabótelep Felhévíz Rákospalota-Újpest
Vizafogó Madárhegy Budaliget
Ajak Balatonfűzfő Besenyszög Borsodnádasd Csorvás Dombrád Jászkisér Kisköre
Mágocs Mándok Máriapócs Medgyesegyháza Mezőkeresztes Nagyhalász Nyírlugos
Nyírmada Pacsa Rakamaz Répcelak Szendrő Tát Újkígyós Vaja Vámospércs
Verpelét Abaliget Eplény Bánk Csopak Paloznak Zánka Kővágóörs Salföld
Kékkút Köveskál Mindszentkálla Szentbékkálla Hegykő Fertőrákos Nagycenk Ják
Bajánsenye Taliándörögd Vigántpetend Mátraszentimre Sirok Recsk Parádsasvár
Hollóháza Regéc Tarpa Csaroda Tákos Szatmárcseke Pusztaszer Mártély Bugac
Zomba Gemenc Vácrátót Ipolytarnóc Drégelypalánk Kismaros Királyrét Dömös
Pilisszentlászló Pócsmegyer Majk Sarród Cák
""".split()

# Settlements and quarters with -ban/-ben (Győrben).
HU_INNER = """
Győr Eger Debrecen Sopron Veszprém Salgótarján Hatvan Esztergom Komárom
Dunaújváros Tiszaújváros Balmazújváros Hajdúböszörmény Hajdúhadház
Hajdúdorog Hajdúsámson Berettyóújfalu Jászberény Jászapáti Tiszavasvári
Nyírbátor Vásárosnamény Püspökladány Szécsény Edelény Lenti Tamási
Gárdony Abony Oroszlány Nyergesújfalu Lábatlan Marcali Zamárdi Harkány
Villány Devecser Polgárdi Ercsi Adony Csenger Záhony Nagykálló Füzesabony
Mezőberény Körösladány Kunszentmárton Balatonalmádi Pétfürdő Berhida
Lőrinci Nagyecsed Ibrány Kemecse Demecser Nyírtelek Biharkeresztes
Létavértes Komádi Egyek Téglás Nyíradony Hajdúszovát Sárrétudvari
Szentgyörgyvölgy Tokaj Lipótváros Újlipótváros Terézváros
Erzsébetváros Józsefváros Ferencváros Belváros Víziváros Krisztinaváros
Tabán Hűvösvölgy Zugliget Népliget Városliget Aquincum Rómaifürdő
Budavár  Kútvölgy Máriaremete Szépilona Istvánmező
Szentistvánváros Tóváros Pesthidegkút-Ófalu  Kálló Ófalu
Kiskundorozsma Szőreg Tápé Budatétény Nagytétény Dunavarsány Őcsény
Zebegény Felsőpakony Lovasberény Kozármisleny Alsónémedi Lengyeltóti
Kelenvölgy Tihany
Diósgyőr Ganzkertváros Békásmegyer-Ófalu Újpest-Központ
Corvin-negyed Palotanegyed Belső-Ferencváros Középső-Ferencváros
Külső-Ferencváros Középső-Józsefváros Külső-Józsefváros Ligetváros
Úri Bocskaikert Hosszúpályi Monostorpályi Körösszegapáti Nagykereki
Erdőhorváti Szegi Berekböszörmény Sajóbábony Bükkábrány Harsány Vilmány
Sárazsadány Vizsoly Kisgyőr Zugló
Balkány Dunaharaszti Örkény Balatonudvari Balatonakali Káptalantóti
Monostorapáti Nagyvázsony Túristvándi Bakonybél Kehidakustány Magyarpolány
""".split()

# Villages and smaller towns with -on/-en/-ön, and the few with -ban/-ben
# (most names ending in -i, -ány/-ény or -völgy: Páhiban, Terényben).
VILLAGES_SURFACE = """
Farkasrét Adyliget Istvántelek Pacsirtatelep Kiszugló Nagyzugló Alsórákos
Törökőr Széphalom Zöldmál Kőérberek Kamaraerdő Csúcshegy Aranyhegy Megyer
Madárdomb Gubacsidűlő Kossuthfalva Balatonfüred-Csopak Etyek Etyek-Buda
Hajós-Baja Pannonhalma-Sokoróalja Mór-Kisbér Neszmély Szigetvár-Dencsháza
Abasár Visonta Gyöngyöspata Gyöngyössolymos Markaz Domoszló Feldebrő Kompolt
Kál Besenyőtelek Újlőrincfalva Tiszanána Maklár Andornaktálya Novaj Egerbakta
Bükkszék Mátraderecske Nagyréde Hatvan-Újhatvan Hort Ecséd Zagyvaszántó Apc
Selyp Nagykökényes Szarvasgede Erdőkürt Mátraverebély Szentkút Mátranovák
Karancslapujtő Somoskőújfalu Somoskő Salgó Nógrádszakál Litke Szécsényfelfalu
Nógrádmarcal Bercel Becske Nógrádsáp Diósjenő Márianosztra
Kóspallag Szokolya Nógrádverőce Vácduka Sződ Őrbottyán Vácegres Galgamácsa
Galgahévíz Vácszentlászló Zsámbok Tóalmás Tápiószentmárton
Szentmártonkáta Kóka Tápiószőlős Jászfelsőszentgyörgy Jászágó Jászdózsa
Jásztelek Jászalsószentgyörgy Jászszentandrás Jászjákóhalma Alattyán Jánoshida
Tiszasüly Tiszabura Tiszaderzs Tiszaszentimre Tiszaszőlős Tiszaigar Tiszaörs
Nagyiván Kunmadaras Berekfürdő Cibakháza Mezőhék Mesterszállás Rákócziújfalu
Szajol Tószeg Szászberek Tiszajenő Csataszög Hunyadfalva
Kuncsorba Kétpó Kőtelek Kunfehértó Bócsa Tázlár Soltszentimre Kaskantyú
Jakabszállás Bugacpusztaháza Szank Móricgát Pálmonostora Petőfiszállás Gátér
Tiszaug Kunszállás Fülöpjakab Kunbaracs Ladánybene Felsőlajos Táborfalva
Pusztavacs Kakucs Újhartyán Tatárszentgyörgy Apaj Áporka Majosháza Délegyháza
Szigetbecse Makád Lórév Szigetcsép Szigetújfalu Szigetszentmárton Érd-Parkváros
Baracs Kisapostag Aba Soponya Tác Kőszárhegy
Fehérvárcsurgó Isztimér Bakonycsernye Balinka Pusztavám Söréd Zámoly
Vértesacsa Vereb Kajászó Baracska Ráckeresztúr Tordas Alcsútdoboz Tabajd
Vértesboglár Óbarok Bodmér Gánt Vértessomló Várgesztes Tatabánya-Bánhida
Bánhida Vértesszőlős Héreg Bajna Epöl Nagysáp Csolnok Dág Sárisáp Tokodaltáró
Bajót Mogyorósbánya Süttő Dunaszentmiklós Dunaalmás Almásfüzitő Naszály Kocs
Mocsa Ete Nagyigmánd Kisigmánd Csém Gönyű Nagyszentjános Pér Töltéstava
Győrújbarát Écs Győrszemere Tényő Ravazd Győrasszonyfa Rétalap Mezőörs
Győrújfalu Abda Börcs Kunsziget Győrzámoly Dunaszeg Dunaszentpál Győrladamér
Máriakálnok Bezenye Várbalog Újrónafő Mosonszentmiklós Farád Vásárosfalu
Rábacsanak Kisfalud Bágyogszovát Rábapatona Fertőboz Balf Harka Kópháza
Ágfalva Fertőszéplak Fertőhomok Pinnye Nagylózs Pereszteg Sopronhorpács Zsira
Répcevis Und Egyházasfalu Iván Bükfürdő Sajtoskál
Chernelházadamonya Acsád Meszlen Bozsok Kőszegszerdahely Lukácsháza
Gyöngyösfalu Vép Táplánszentkereszt Sárvár-Rábasömjén Rábapaty
Bejcgyertyános Kemenesszentmárton Kemenessömjén Ostffyasszonyfa Egyházashetye
Borgáta Izsákfa Kemeneskápolna Magyarszombatfa Kercaszomor Apátistvánfalva
Felsőszölnök Alsószölnök Rábagyarmat Csákánydoroszló Ivánc Hegyhátszentjakab
Vasszentmihály Ispánk Pankasz Kisrákos Nagyrákos Hodos Kerkáskápolna Orfalu
Farkasfa Zalaszabar Nagyrada Garabonc Sármellék Zalavár Balatonmagyaród
Cserszegtomaj Vállus Zalaköveskút Nemesbük Alsópáhok Felsőpáhok Bókaháza Türje
Zalabér Batyk Pakod Zalaszentiván Sárhida Zalaszentmihály Zalaistvánd
Nagykapornak Gellénháza Nagylengyel Bázakerettye Tormafölde Pusztamagyaród
Csesztreg Zalabaksa Pórszombat Kustánszeg Gosztola Szentgyörgyvár Becsehely
Murakeresztúr Tótszerdahely Semjénháza Muraszemenye Lispeszentadorján Pölöske
Zalaszántó Zalaháshágy Söjtör Teskánd Bocfölde Zalaudvarnok
Balatongyörök Keszthely-Fenékpuszta Fenékpuszta Badacsonytördemic Nemesgulács
Raposka Hegymagas Ábrahámhegy Balatonhenye Monoszló Balatonszepezd Dörgicse
Óbudavár Vászoly Pécsely Aszófő Balatonszőlős Felsőörs Királyszentistván Litér
Vilonya Sóly Szentkirályszabadja Hajmáskér Öskü Márkó Hárskút Bakonyoszlop
Bakonyszentlászló Bakonyszentkirály Porva Olaszfalu Nagyesztergár Bakonynána
Dudar Jásd Kislőd Városlőd Úrkút Nyirád Halimba Szőc Padragkút Bakonygyepes
Ajka-Padragkút Somlóvásárhely Doba Noszlop Pápasalamon Nagyacsád Ugod
Bakonyjákó Bakonyszentiván Pápateszér Béb Nagygyimót Homokbödöge Nemesszalók
Vinár Kemenesszentpéter Malomsok Adásztevel Ganna Szentgál Nemesvámos
Veszprémfajsz Balatonendréd Ságvár Bélatelep Balatonfenyves Balatonújlak
Szőkedencs Buzsák Öreglak Somogyvámos Pamuk Somogytúr Gamás Karád Kötcse
Nagycsepely Kapoly Andocs Somogymeggyes Bonnya Somogyacsa Kaposfüred Toponár
Taszár Kaposújlak Kaposszerdahely Szenna Zselickisfalud Kaposgyarmat
Bárdudvarnok Kaposmérő Böhönye Segesd Inke Porrogszentkirály Berzence Vízvár
Homokszentgyörgy Lábod Somogyszob Mesztegnyő Csömend Nikla
Balatonszentgyörgy Vörs Sávoly Iregszemcse Pincehely Ozora Dég
Szabadhídvég Igar Pálfa Sárszentlőrinc Uzd Nagydorog Kajdacs Kölesd
Fadd Tengelic Szedres Kistormás Bonyhádvarasd Kakasd Mucsfa Tevel Závod
Váralja Grábóc Mórágy Alsónána Báta Pörböly Várdomb Alsónyék Sárpilis Sióagárd
Kéty Murga Felsőnána Kocsola Dalmand Mecsekalja Husztót Bakonya Kővágószőlős
Cserkút Pécs-Vasas Hird Pécsudvard Szalánta Bisse Siklósnagyfalu Nagytótfalu
Beremend Villánykövesd Palkonya Lapáncsa Babarc Himesháza Véménd Palotabozsok
Erdősmecske Feked Óbánya Kisújbánya Püspökszentlászló Magyaregregy
Vásárosdombó Szászvár Egyházaskozár Hegyhátmaréc Kárász Bikal Alsómocsolád
Mindszentgodisa Királyegyháza Kétújfalu Mozsgó Zók Pécsbagota Gyód
Geresdlak Drávafok Drávasztára Kémes Drávapalkonya Kovácshida
Matty Drávaszerdahely Márfa Tésenfa Nagynyárád Majs Lippó Sátorhely Homorúd
Dunaszekcső Erdősmárok Tiszapalkonya Oszlár Hejőbába Nemesbikk Ároktő
Szentistván Mezőnagymihály Sály Tibolddaróc Bükkaranyos Sajólád Ónod Girincs
Sajóhídvég Bőcs Sajóecseg Arnót Sajókeresztúr Sajóvámos Boldva
Kazincbarcika-Berente Berente Sajókaza Sajógalgóc Nagybarca Felsőtelekes
Ormosbánya Izsófalva Szuhakálló Rudolftelep Sajókazinc Bánréve Serényfalva
Trizs Szuhogy Szendrőlád Égerszög Szin Hidvégardó Rakaca
Boldogkőújfalu Hernádvécse Mogyoróska Bodroghalom Karcsa Pácin
Zemplénagárd Lácacséke Tiszacsermely Dámóc Mezőzombor Megyaszó Sóstófalva
Alsódobsza Taktaszada Prügy Rátka Vágáshuta Nagyhuta
Kishuta Füzérkomlós Mikóháza Nyíregyháza-Sóstófürdő Sóstófürdő Sóstóhegy
Nyírszőlős Kálmánháza Nagycserkesz Nyírtura Sényő Nyírkarász Anarcs
Kékcse Tuzsér Nyírlövő Döge Fényeslitke Eperjeske Tiszaszentmárton Zsurk
Tornyospálca Nyírbogát Nyírgyulaj Piricse Vállaj Mérk Penészlek Hodász
Porcsalma Tyukod Ököritófülpös Tisztaberek Tiszacsécse Tiszabecs Milota Kölcse
Nagyszekeres Gacsály Csengersima Nagyar Panyola Barabás Vámosatya Beregdaróc
Gelénes Gergelyiugornya Lónya Tiszavid Jánd Buj Paszab Timár
Tiszanagyfalu Tiszaeszlár Tiszadada Nyírtass Gávavencsellő Nyírmártonfalva
Hajdúvid Nagyrábé Darvas Magyarhomorog Körösszakál Álmosd Bagamér Kokad
Újszentmargita Görbeháza Tetétlen Báránd Bihardancsháza
Mezőpeterd Gáborján Ecsegfalva Csárdaszállás Hunya Bélmegyer Tarhos
Szabadkígyós Csabacsűd Örménykút Telekgerendás Lőkösháza Kevermes Dombegyház
Magyardombegyház Almáskamarás Medgyesbodzás Pusztaottlaka Végegyháza
Magyarbánhegyes Kunágota Dombiratos Csanádapáca Pusztaföldvár Békéssámson
Kaszaper Szarvas-Ószőlő Fábiánsebestyén Szegvár Hódmezővásárhely-Batida
Batida Székkutas Baks Dóc Balástya Csikéria Bácsborsód Bácsbokod
Tataháza Csávoly Felsőszentiván Szeremle Bátmonostor Érsekhalma Császártöltés
Nemesnádudvar Imrehegy
Fehérvár Iváncsa Pityerszer Füred Szemes Lelle Boglár Kenese Akarattya Szárszó Fenyves
Györök Fűzfő Szepezd Akali Máriafürdő Újbuda Újhegy Kéthely Kétegyháza Nagykamarás Seregélyes Sárosd Környe Heréd Sarud Tokod Beled Bugyi Babócsa Ricse Muhi Bekecs Komoró Csengőd Újlengyel Dombori Poroszló Tarján Velem Juta Kamut Kásád
""".split()

VILLAGES_INNER = """
Nagybajom Biharnagybajom Mezőkomárom
Nagybörzsöny Domony Tiszavárkony Taksony Nagykarácsony Bőny Szany Kóny Tompaládony Sótony Vasboldogasszony Györköny Zengővárkony Múcsony Tornabarakony Fony Nyírpazony Tiszaadony Murony Kétsoprony
Tétény Gyöngyösoroszi Szurdokpüspöki Karancskeszi Ludányhalászi Herencsény
Terény Cserhátsurány Nagyoroszi Jászivány Vezseny Páhi Orgovány Csákberény
Annavölgy Tárkány Öttevény Vámosszabadi Darnózseli Bősárkány Rábapordány
Rábatamási Gencsapáti Nárai Pornóapáti Horvátzsidány Sorokpolány Vasszécseny
Kemenesmagasi Nagysimonyi Kétvölgy Rezi Várvölgy Zalaapáti Esztergályhorváti
Zalacsány Kisapáti Vörösberény Csetény Bakonykoppány Marcalgergelyi
Balatonszabadi Nagyberény Balatonberény Látrány Törökkoppány Iharosberény
Drávatamási Darány Nagykónyi Fadd-Dombori Izmény Bátaapáti Nagyharsány
Hosszúhetény Lovászhetény Szebény Drávacsehi Egyházasharaszti Tiszakeszi
Sajópetri Hernádnémeti Dédestapolcsány Bánhorváti Sajónémeti Sajópüspöki
Komjáti Szinpetri Martonyi Taktaharkány Bodrogolaszi Füzérradvány Nyírbogdány
Nyírmihálydi Nyírvasvári Kántorjánosi Beregsurány Nyírábrány Kőrösladány
Csabaszabadi Bordány
""".split()

# Names that take both, in usage or by the speaker's choice.
HU_BOTH = """
Pilisszentiván Pilisborosjenő Üröm Budajenő Telki Nagykovácsi Remeteszőlős
Jászladány Rákóczifalva Zalalövő Jánosháza Lébény Tét Fertőszentmiklós
Jánossomorja Mosonszolnok Hegyeshalom Rajka Ásványráró Dunakiliti Badacsony
Velence Velemér Tátra Mátra
""".split()

# Old locatives that some towns keep (Pécsett next to Pécsen).
OLD_LOCATIVES = """
Pécsett Győrött Vácott Kolozsvárt Kaposvárott Vásárhelyt Fehérvárott
Sárvárott Szigetvárott Kapuvárott Gyulafehérvárott Székesfehérvárott
Temesvárott Nagyváradott Segesvárott 
""".split()

# Counties, old counties and the seat regions of Transylvania; -ban/-ben.
COUNTIES = """
Bács-Kiskun Baranya Békés Borsod-Abaúj-Zemplén Csongrád-Csanád Fejér
Győr-Moson-Sopron Hajdú-Bihar Heves Jász-Nagykun-Szolnok Komárom-Esztergom
Nógrád Somogy Szabolcs-Szatmár-Bereg Tolna Vas Zala Csongrád Borsod
Abaúj Zemplén Szabolcs Szatmár Bereg Ung Ugocsa Bihar Csanád Torontál Temes
Krassó-Szörény Arad Bács-Bodrog Bodrog Hont Gömör Torna Szepes Sáros Árva
Liptó Trencsén Nyitra Pozsony Moson Máramaros Kolozs Hunyad Maros-Torda
Udvarhely Csík Fogaras Szolnok-Doboka Beszterce-Naszód
Kis-Küküllő Nagy-Küküllő Alsó-Fehér Torda-Aranyos Szilágy Kraszna
Közép-Szolnok Zaránd Jász-Nagykun Pest-Pilis-Solt-Kiskun
""".split()

# Regions and landscapes.
REGIONS_SURFACE = """
Alföld Dunántúl Felvidék Délvidék Kárpátalja Őrvidék Székelyföld Palócföld
Kisalföld Nagyalföld Mezőföld Tiszántúl Hortobágy Hegyhát Cserehát
Kemeneshát Kemenesalja Hegyalja Tokaj-Hegyalja Muravidék Mátyusföld
Kalotaszeg Zoboralja Balaton-felvidék Duna-kanyar Dunakanyar Bánát
Belső-Somogy Külső-Somogy  Drávaszög Muraköz Balkán Kelet Nyugat
Közel-Kelet Távol-Kelet Közép-Kelet Antarktisz
Érmellék Sárrét Nagysárrét Kissárrét Homokhát Szamoshát Tápió-vidék
Baszkföld Csecsenföld Vendvidék Tarna-vidék Bakonyalja Mátraalja Bükkalja
Háromszék Udvarhelyszék Marosszék Aranyosszék Peloponnészosz
Szinaj-félsziget Arab-félsziget Balkán-félsziget Ibériai-félsziget
Skandináv-félsziget Appennini-félsziget Krím-félsziget Kola-félsziget
Isztria
Tihanyi-félsziget Kamcsatka Északi-sark Déli-sark Arktisz
Csepel-sziget Szentendrei-sziget Margit-sziget Hajógyári-sziget Óbudai-sziget
Háros-sziget Palotai-sziget Molnár-sziget Népsziget
""".split()

REGIONS_INNER = """
Erdély Partium Burgenland Kiskunság Nagykunság Jászság Hajdúság Nyírség
Sárköz Ormánság Őrség Göcsej Hetés Bodrogköz Rétköz Taktaköz Szigetköz
Csallóköz Mezőség Bánság Bácska Barcaság Gyimes Moldva Szerémség Szlavónia
Zselic Kunság Nagykunság Hanság Bereg Bihar Szilágyság Küküllő Székelység
Európa Ázsia Afrika Amerika Óceánia Eurázsia Ausztrália Szibéria Skandinávia
Baltikum Mediterráneum Anatólia Mezopotámia Perzsia Palesztina Galícia
Bajorország Szászország Tirol Stájerország Karintia Dalmácia
Bretagne Provence Toszkána Lombardia Szicília Katalónia Andalúzia
Kalifornia Texas Florida Alaszka Skócia Wales Anglia
Louisiana Arizona Nevada Utah Oregon Alabama Ohio Pennsylvania Virginia
Nyugat-Virginia Észak-Karolina Dél-Karolina Észak-Dakota Dél-Dakota
Minnesota Iowa Kansas Oklahoma Montana Idaho Indiana Nebraska Wisconsin
Vermont Wyoming Georgia Új-Mexikó Ontario
Transzszilvánia Havasalföld Besszarábia Bukovina Lengyelföld Oroszföld
Magyarhon Honfoglalás
Rábaköz Dobrudzsa Olténia Szilézia Morvaország Poroszország Pomeránia
Elzász Lotaringia Normandia Flandria Vallónia Kasztília Aragónia Piemont
Umbria Liguria Kampánia Calabria Apulia Tibet Mandzsúria Kasmír Pandzsáb
Bengália Kurdisztán Patagónia Amazónia Szahara Száhel
Kánaán Júdea Galilea Szamária Macedónia Trákia Epirusz
Attika Lakónia Iónia Kappadókia Bizánc Ószövetség Újszövetség
Gyergyó Kászon Hegyköz Donbasz
""".split()

# The planets (a Marson, a Szaturnuszon).
PLANETS = """
Merkúr Vénusz Mars Jupiter Szaturnusz Uránusz Neptunusz Plútó
""".split()

# Mountains and hills (a Mátrában, a Kékesen).
MOUNTAINS_INNER = """
Mátra Bükk Bakony Mecsek Gerecse Vértes Pilis Börzsöny Cserhát Zemplén
Karancs Medves Villányi-hegység Zempléni-hegység Tokaji-hegység Budai-hegység
Budai-hegyek Soproni-hegység Kőszegi-hegység Keszthelyi-hegység
Velencei-hegység Bükk-vidék Gödöllői-dombság Alpok Kárpátok Tátra
Magas-Tátra Alacsony-Tátra Hargita Kelemen-havasok Fogarasi-havasok
Bihari-hegység Retyezát Pireneusok Appenninek Urál Kaukázus Himalája
Andok Sziklás-hegység Dolomitok Balkán-hegység Kárpát-medence Erdélyi-érchegység
Északi-középhegység Dunántúli-középhegység Kis-Kárpátok
Visegrádi-hegység Dinári-hegység Atlasz Atlasz-hegység Rodope Pirin Rila
Vogézek Ardennek Tauern Karavankák Júliai-Alpok Déli-Kárpátok
Keleti-Kárpátok Északkeleti-Kárpátok Erdős-Kárpátok Máramarosi-havasok
Radnai-havasok Gyergyói-havasok Csíki-havasok Hargita-hegység
Pilis-hegység Tokaj-Zempléni-hegység Karancs-Medves
Nyugati-Kárpátok Hindukus Tien-san Pamír Altaj Himalája
""".split()

MOUNTAINS_SURFACE = """
Kékes Galyatető Dobogókő Csóványos Szilvásvárad Bánkút Normafa Jánoshegy
Gellért-hegy Széchenyi-hegy Sas-hegy Tubes Badacsony Szent-György-hegy
Somló Ság Csobánc Gulács Kőris-hegy Írott-kő   Everest Olümposz
Vezúv Etna Kilimandzsáró Ararát
János-hegy Hármashatár-hegy Szabadság-hegy Naphegy Várhegy Csillebérc
Misina Jakab-hegy Zengő Nagy-Milic Nagy-Szénás Prédikálószék Matterhorn
Elbrusz Fudzsi Stromboli Sínai-hegy Golgota Parnasszosz
Kékestető Bálványos Aconcagua Denali
""".split()

# Rivers and lakes: a Dunán, a Dunában, a Balatonon, a Balatonban.
WATERS = """
Duna Tisza Dráva Száva Rába Maros Körös Sebes-Körös Fekete-Körös
Fehér-Körös Hármas-Körös Kettős-Körös Szamos Bodrog Sajó Hernád Zagyva
Ipoly Garam Vág Nyitra Mura Lajta Sió Zala Kapos Berettyó Kraszna Túr Tarna
Rábca Marcal Sárvíz Hortobágy-Berettyó Olt Szeret Prut Dnyeszter Dnyeper
Volga Don Visztula Odera Elba Rajna Majna Szajna Temze Pó Tiberis Nílus
Amazonas Jordán Tigris Eufrátesz Gangesz Jangce Kongó Niger Mississippi
Balaton Fertő Fertő-tó Velencei-tó Tisza-tó Kis-Balaton Hévízi-tó Öreg-tó Feneketlen-tó
Bodeni-tó Genfi-tó Garda-tó Bajkál-tó Holt-tenger Kaszpi-tenger Fekete-tenger
Adriai-tenger Északi-tenger Balti-tenger Földközi-tenger Vörös-tenger
Atlanti-óceán Csendes-óceán Indiai-óceán Jeges-tenger Északi-Jeges-tenger
Ráckevei-Duna Soroksári-Duna Mosoni-Duna Kis-Duna Holt-Tisza Szentendrei-Duna
Temes Béga Aranka Kulpa Una Drina Morva Inn Ebro Tajo Mosel Neckar Néva
Ob Jenyiszej Léna Amur Irtis Mekong Indus Brahmaputra Zambézi Missouri
Colorado Orinoco Paraná Sárga-folyó Hudson Potomac
Égei-tenger Jón-tenger Tirrén-tenger Ligur-tenger Márvány-tenger
Azovi-tenger Barents-tenger Karib-tenger Sárga-tenger Japán-tenger
Dél-kínai-tenger Kelet-kínai-tenger Arab-tenger Bering-tenger
Ohotszki-tenger Aral-tó Ladoga-tó Onyega-tó Viktória-tó Tanganyika-tó
Titicaca-tó Michigan-tó Ohridi-tó Bledi-tó Wörthi-tó Comói-tó Ontario-tó
Huron-tó Nagy-tavak Plitvicei-tavak Boszporusz Dardanellák
Gibraltári-szoros Bering-szoros Panama-csatorna Szuezi-csatorna
Duna-delta Nílus-delta Sió-csatorna Ferenc-csatorna
Keleti-főcsatorna Nyugati-főcsatorna Rákos-patak Ördög-árok Gyilkos-tó
Csorba-tó Szelidi-tó Vadkerti-tó Deseda Orfűi-tó Pécsi-tó
Holt-Körös Holt-Maros Holt-Duna Rubicon
Rakacai-víztározó Lázbérci-víztározó
""".split()

# Places abroad with a Hungarian name that take the surface cases like
# the towns of Hungary (Kolozsváron, Galántán).
ABROAD_SURFACE = """
Kolozsvár Marosvásárhely Csíkszereda Székelyudvarhely Sepsiszentgyörgy
Nagyvárad Temesvár Arad  Nagybánya Segesvár Torda Déva
Gyulafehérvár Nagyenyed Kézdivásárhely Gyergyószentmiklós Székelykeresztúr
Szováta Nagyszeben Szászrégen Zilah Nagykároly Máramarossziget Resicabánya
Lugos Nagyszalonta Margitta Érmihályfalva Kovászna Barót Bánffyhunyad
Szabadka Újvidék Zenta Topolya Ada Magyarkanizsa Óbecse Becskerek Nagybecskerek
Kassa Nyitra Galánta Dunaszerdahely Érsekújvár Rozsnyó Losonc Rimaszombat Léva
Somorja  Királyhelmec Ipolyság Fülek Nagymegyer Ógyalla Zselíz
Beregszász Ungvár Munkács Nagyszőllős Huszt Técső Rahó Nagyberezna Csap
Eszék Fiume Lendva Kismarton Érmindszent Felsőőr Nezsider Nagymarton Őrisziget
Koltó Gyimesbükk Gyimesközéplok Csíksomlyó Parajd Korond Szejke Tusnádfürdő
Besztercebánya Selmecbánya Körmöcbánya Eperjes Lőcse Bártfa Késmárk Poprád
Igló Zsolna Szenc Szered Szentpétervár
Vajdahunyad Beszterce Dés Szamosújvár Medgyes Fogaras Kőhalom
Karánsebes Lippa Borosjenő Élesd Csucsa Szentegyháza Zetelaka Farkaslaka
Szárhegy Gyergyószárhegy Borszék Madéfalva Csíkszentdomokos
Jászvásár Galac Nagyszentmiklós Zsombolya Kolozsmonostor
Marosludas Radnót Algyógy Torockó Tordaszentlászló Magyarvalkó
Versec Pancsova Nagykikinda Törökkanizsa Csóka Szenttamás Péterréve
Palics Horgos Nándorfehérvár Pétervárad Hódság Bácskossuthfalva
Vukovár Kopács Laskó Csúza Dárda Bellye Kiskőszeg Pélmonostor
Szolyva Kőrösmező Nagybocskó Aknaszlatina Tiszaújlak
Liptószentmiklós Rózsahegy Tátralomnic Ótátrafüred Nagykapos
Tornalja Gúta Vágsellye Verebély Aranyosmarót Tőketerebes Nagymihály
Homonna Szobránc Galgóc Vágújhely Bajmóc Nagyrőce Udvard Kéménd
Garamszentbenedek Muraszombat Dobronak Bécsújhely Németújvár Pinkafő
Borostyánkő Rohonc Sopronkeresztúr Akropolisz
Korfu Mallorca Ibiza Tenerife Hvar Capri Zakintosz Santorini Mükonosz
Szklabonya Naxosz Leszbosz Kefalónia Thászosz Honsú Szahalin Új-Guinea Zanzibár
""".split()

ABROAD_INNER = """
Brassó Párkány Szatmárnémeti Pozsony Komárom Révkomárom    
 Trencsén        
 Bukarest Belgrád Zágráb Ljubljana Szarajevó Szkopje Szófia Tirana
Podgorica Kijev Lemberg Minszk Vilnius Riga Tallinn Moszkva 
Varsó Krakkó Prága Brno Bécs Graz Salzburg Innsbruck Linz Pozsony Berlin
München Hamburg Frankfurt Köln Drezda Lipcse Stuttgart Nürnberg Bonn
Párizs Lyon Marseille Strasbourg Nizza London Manchester Liverpool
Birmingham Oxford Cambridge Edinburgh Glasgow Dublin Amszterdam Rotterdam
Hága Brüsszel Antwerpen Luxembourg Zürich Genf Bern Bázel Lausanne Róma
Milánó Velence Firenze Nápoly Torinó Bologna Genova Verona Pisa Madrid
Barcelona Sevilla Valencia Lisszabon Porto Athén Szaloniki Isztambul
Ankara Stockholm Oslo Koppenhága Helsinki Reykjavík Washington Chicago
Boston Philadelphia Toronto Montréal Vancouver Ottawa Mexikóváros Havanna
  Santiago Lima Bogotá Caracas Brazíliaváros Tokió Oszaka Kiotó
Peking Sanghaj Hongkong Szöul Phenjan Hanoi Bangkok Szingapúr Dzsakarta
Manila Delhi Újdelhi Mumbai Kalkutta Karacsi Iszlámábád Kabul Teherán
Bagdad Damaszkusz Bejrút Jeruzsálem Tel-Aviv Amman Rijád Dubaj Doha Kairó
Alexandria Tunisz Algír Rabat Casablanca Lagos Nairobi Addisz-Abeba
Fokváros Johannesburg Pretoria Sydney Melbourne Canberra Wellington
Auckland Taskent Asztana Almati Baku Tbiliszi Jereván Chisinau Kisinyov
Odessza Harkiv Krím Szevasztopol Kalinyingrád Novgorod Kazany Vlagyivosztok
Szamarkand Jalta Trieszt Ravenna Padova Bergamo Salamanca Granada Toledo
Dubrovnik Split Zára Aachen Mainz Trier Passau Regensburg Ulm Augsburg Wittenberg Weimar Jéna
Kijiv Lviv Dnyipro Herszon Mariupol Bahmut Avgyijivka Donyeck Luhanszk
Zaporizzsja Csernyihiv Szumi Poltava Vinnicja Ivano-Frankivszk Csernobil
Pokrovszk Kramatorszk Bucsa Irpiny Szlovjanszk Kupjanszk Melitopol
Belgorod Kurszk Novoszibirszk Jekatyerinburg Szocsi Volgográd Sztálingrád
Leningrád Murmanszk Irkutszk Rosztov Szamara Perm Ufa Krasznojarszk
Habarovszk Grúzia Gáza Haifa Eilat Betlehem Názáret Mekka Medina
Abu-Dzabi Maszkat Szanaa Moszul Aleppó Luxor Gíza Asszuán Hurghada
Tripoli Bengázi Marrákes Dakar Abuja Accra Kinshasa Luanda Kampala Harare
Lusaka Hirosima Nagaszaki Jokohama Makaó Tajpej Vuhan Kanton Sencsen
Csungking Pusan Saigon Bengaluru Csennai Agra Varanasi
Katmandu Colombo Dakka Lahor Kandahár Buhara Biskek Dusanbe Asgabat
Ulánbátor York Angeles Francisco Miami Detroit Houston Atlanta
Denver Québec Quito Montevideo Panamaváros Luzern Lugano Monaco
Princeton Phoenix Dallas Cleveland Orlando Austin Memphis Sacramento Seattle
Minneapolis Pittsburgh
Palermo Catania Bari Siena Assisi Malaga Bilbao Göteborg Malmö Bergen
Gdańsk Wrocław Poznań Katowice Lublin Pilsen Ostrava Düsseldorf Dortmund
Hannover Bréma Heidelberg Freiburg Potsdam Leeds Bristol Cardiff Belfast
Cork Valletta Nicosia Vatikán Klagenfurt Villach Bregenz Maribor
Zólyom Dévény Szepsi Nagysurány Temerin Petrozsény Craiova
Gyergyóditró Gyergyóalfalu Zombor Nagydobrony Mezővári Nagyszombat Pöstyén
Pirán Hollywood Manhattan Brooklyn Bronx Szilícium-völgy Kreml Vatikánváros
Ermitázs Louvre Colosseum Versailles Westminster Wimbledon Odense Esbjerg
Aalborg Aarhus
Pula Rovinj Abbázia Trogir Makarska Sibenik Medulin Umag Bled Lignano
Caorle Bibione Jesolo Sanremo Sorrento Amalfi Positano Taormina Portofino
Pompeji Zakopane Budva Ohrid Bodrum Marmaris Marbella Benidorm Salou
Hallstatt Kitzbühel Karlsbad Olomouc Gent Brugge Interlaken Zermatt Davos
Locarno Montreal Cancún Sopot Gdynia Kazimierz Schönbrunn Belvedere Hofburg
Stephansdom Prater Naschmarkt Reichstag Alexanderplatz Montmartre
Zadar Rimini Algarve Lourdes Toulouse Uffizi Prado Alhambra Rodostó Izmit
Priština Thimphu Rangun Vientián Phnompen Suva Managua Georgetown Paramaribo
Nouakchott Bamako Niamey Windhoek Gaborone Maputo Lilongwe Dodoma Kigali
Mogadishu Kartúm Asmara Antananarivo Manama Palma Faro Duisburg Chemnitz
Rostock Lübeck Bielefeld Wiesbaden Würzburg Bayreuth Szczecin Bydgoszcz Toruń
Częstochowa Parma Cagliari Burgasz Konstanca Niš Patrasz Heraklion Stavanger
Galway Sheffield Newcastle Southampton Aberdeen Swansea Calgary Perth Csengtu
Hszian Tiencsin Medellín Cali Monterrey Tijuana Bratislava Vaduz Kingston
Asunción Sucre Zaragoza Málaga Coimbra Dijon Utrecht Eindhoven Maastricht
Essen Bochum Magdeburg Erfurt Münster Karlsruhe Mannheim Ingolstadt Bamberg
Kassel Göttingen Halle Eisenstadt Brescia Modena Perugia Plovdiv Rijeka Mostar
Izmir Antalya Bursa Uppsala Trondheim Tampere Turku Nottingham Leicester Tartu
Kaunas Tampa Baltimore Cincinnati Portland Honolulu Nagoja Kóbe Szapporo
Recife Guadalajara Durban Várna Konstanz Kiel  Leuven Namur
Lille Metz Nancy Ajaccio Bastia Ancona Trento Bolzano Udine Rovigo Vicenza
Treviso Lucca Livorno Salerno Siracusa Sassari Alicante Córdoba Valladolid
Murcia Santander Oviedo Cádiz Braga Funchal Como Pescara Foggia Taranto 
Aarau Winterthur Basel  Gliwice Kielce Rzeszów Olsztyn Opole 
Liberec Jihlava Zlín Pardubice  Trnava    
Ruse   Szuceáva    Kragujevac   Tuzla
Zenica Prizren Bitola Durrës Vlora Shkodra Korçë Kherszon Harkov Zaporozsje
Ternopil Rivne Luck Uzshorod Csernyivci Mikolajiv Kropivnickij Szimferopol
Kercs Brjanszk Szmolenszk Pszkov Tver Jaroszlavl Vologda Arhangelszk Nyizsnyij
Omszk Tomszk Csita Jakutszk Magadan Norilszk Gomel Breszt Grodno Vityebszk
Mahiljov
""".split()

ABROAD_BOTH = """
Athén Berlin Bécs
""".split()

# Countries whose Hungarian names take the surface cases: islands and a
# few others (Cipruson, Kubán, Izlandon).
COUNTRIES_SURFACE = """
Magyarország Ciprus Málta Kuba Izland Madagaszkár Jamaica Haiti Srí Tajvan
Grönland Új-Zéland Barbados Grenada Tonga Szamoa Nauru Tuvalu Palau Feröer
Mauritius Dominika Korzika Szardínia Kréta Rodosz Szicília Bali Jáva Szumátra
Borneó Hokkaidó Tasmánia Izland   Madeira  Hawaii 
Kanári-szigetek Pag Menorca Phuket Wawel Lefkada Halkidiki
""".split()

# Words that stand only inside names of several words (Los Angelesben,
# Las Vegas, Santa Fe); they take no endings.
NAME_PARTS = """
Los Las Santa Sankt Wizz
""".split()

# Lower-case copies of place names that are no common words. The web forms
# and the headwords hold them; through them a capitalised name took the
# endings of a common noun, the wrong local cases among them
# (Budapestben, Magyarországban), and the lower-case name passed.
NOT_WORDS = """
abu-dzabi afganisztán afrika alaszka albánia algéria alpok amerika amszterdam
anglia athén ausztria ausztrália azerbajdzsán bajorország balaton balkán
bejrút belgium berlin birmingham boston brazília brüsszel budapest bulgária
bécs ciprus csehország delhi drezda duna dunakeszi edinburgh egyiptom
erdély etiópia eurázsia európa fehéroroszország firenze franciaország genf
genova görögország grúzia helsinki hollandia india indonézia irak
izrael jeruzsálem kalifornia kambodzsa kanada kína koppenhága korzika
lengyelország lettország libanon lisszabon litvánia london macedónia
madagaszkár magyarország marokkó mexikó mongólia morvaország moszkva
münchen nepál normandia norvégia németország olaszország pakisztán
palesztina párizs pécs portugália poroszország románia róma skandinávia
skócia spanyolország svédország szerbia szibéria szicília szardínia tajvan
teherán texas thaiföld törökország ukrajna washington észtország írország
örményország ázsia újdelhi
""".split()

# Lower-case copies of place names that the web forms and headwords hold
# but that are no common words. Through them a lower-case slip passed as a
# compound (budapesten as buda + pesten, hévízpart); they are removed once
# the -i adjectives, which they vouch for, are made (budai, pesti).
COPIES_AFTER_ADJECTIVES = """
alföld bengália betlehem bizánc borneó buda bánság délvidék dobogókő felvidék
flandria galilea gangesz georgia gönc hegyhát hévíz indus jáva kansas
kasmír kasztília kaukázus kánaán köln lombardia madeira majna mandzsúria
manila merkúr mezopotámia málta nagybecskerek nevada nílus ohio oxford perzsia
pest philadelphia pireneusok pisa pittsburgh párkány rajna solymár szajna
szerencs szilézia tibet tirol utah vatikán vermont várpalota ószövetség
újszövetség kuba kongó jupiter újpest
""".split()

# -i adjectives of the short names that speech gives towns (csabai
# kolbász of Békéscsaba, vásárhelyi of Hódmezővásárhely).
SHORT_ADJECTIVES = """
csabai vásárhelyi szoboszlói böszörményi halasi félegyházi újhelyi
nánási szentmiklósi
""".split()

# The -i adjectives that do not follow the rule of names.py.
ADJECTIVES = {
    "Eger": "egri",
    "Mórahalom": "mórahalmi",
    "Szeghalom": "szeghalmi",
    "Szigethalom": "szigethalmi",
    "Sashalom": "sashalmi",
    "Ásotthalom": "ásotthalmi",
    "Kőhalom": "kőhalmi",
    "Széphalom": "széphalmi",
    "Bodroghalom": "bodroghalmi",
    "Balkán": "balkáni",
    "Kelet": "keleti",
    "Nyugat": "nyugati",
    "Srí": "",
    "Honfoglalás": "",
    "Alpok": "alpesi",
    "Kárpátok": "kárpáti",
    "Kis-Kárpátok": "kis-kárpáti",
    "Andok": "",
    "Dolomitok": "",
    "Pireneusok": "pireneusi",
    "Appenninek": "appennini",
    "Kelemen-havasok": "kelemen-havasi",
    "Fogarasi-havasok": "fogarasi-havasi",
    "Budai-hegyek": "budai-hegyi",
    "Vogézek": "",
    "Ardennek": "ardenneki",
    "Karavankák": "",
    "Dardanellák": "",
    # Last parts in the plural (Máramarosi-havasok: máramarosi-havasi;
    # Kanári-szigetek: kanári-szigeteki).
    "havasok": "havasi",
    "hegyek": "hegyi",
    "tavak": "tavi",
    "szigetek": "szigeteki",
}

# Names and last parts in the plural, which take the accusative -at/-et
# (Alpokat, Nagy-tavakat, Kanári-szigeteket).
PLURALS = frozenset(name for name in ADJECTIVES
                    if name.endswith(("ok", "ek", "ak", "ák")))

# Names whose stem drops its last vowel before a vowel (Mórahalmon,
# Szeghalmot); they are written out in full.
DROPPING = {"Mórahalom": "Mórahalm", "Szeghalom": "Szeghalm",
            "Szigethalom": "Szigethalm", "Sashalom": "Sashalm",
            "Ásotthalom": "Ásotthalm", "Kőhalom": "Kőhalm",
            "Széphalom": "Széphalm", "Bodroghalom": "Bodroghalm"}

# Compass points and the places they make with a hyphen (Kelet-Európa,
# Dél-Alföld, Észak-Magyarország).
COMPASS = """
Észak Dél Kelet Nyugat Közép Északkelet Északnyugat Délkelet Délnyugat
""".split()
COMPASS_BASES = """
Európa Ázsia Afrika Amerika Magyarország Dunántúl Alföld Erdély Németország
Olaszország Franciaország Anglia Spanyolország Lengyelország Románia Szerbia
Horvátország Szlovákia Ukrajna Szibéria Korea Ausztrália Balkán Pest Buda
Zala Somogy Bácska Bánát Dobrudzsa Moldva Szudán Macedónia Írország Tirol
Kína India Alpok Kárpátok Borsod Baranya Csehország Ausztria Svájc Japán
""".split()

ALL = (HU_SURFACE + HU_INNER + HU_BOTH + VILLAGES_SURFACE + VILLAGES_INNER +
       COUNTIES + REGIONS_SURFACE +
       REGIONS_INNER + PLANETS + MOUNTAINS_INNER + MOUNTAINS_SURFACE + WATERS +
       ABROAD_SURFACE + ABROAD_INNER + ABROAD_BOTH + COUNTRIES_SURFACE)
