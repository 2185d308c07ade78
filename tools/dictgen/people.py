"""Names of people as Hungarian text writes them: well-known Hungarians,
common Hungarian surnames and given names, and people of the world, with
the Russian and Ukrainian names in their Hungarian transcription (Putyin,
Zelenszkij, Csajkovszkij). Written from knowledge of Hungarian history,
culture, public life and sport; names.py gives them their endings.

A name is listed once by the part that takes the endings: the surname
(Petőfi, Bartók) or, for rulers and people known by it, the given name
(Árpád, Koppány). Names of several words are listed by their words
(Szent-Györgyi is one word, Nemes Nagy two).
"""

# Well-known Hungarians of history and public life: rulers and their
# houses, statesmen, soldiers, churchmen and the politicians of the last
# decades as the news names them.
HISTORY_AND_POLITICS = """
Árpád Álmos Előd Ond Kond Tas Huba Töhötöm Lehel Bulcsú Koppány Taksony
Vajk Gizella Aba Orseolo Könyves Salamon Ulászló Szapolyai Zápolya Habsburg
Anjou Jagelló Luxemburgi Corvin Beatrix Hunyadi Szilágyi Kinizsi Tomori
Perényi Kanizsai Garai Cillei Rozgonyi Héderváry Werbőczy Fráter Martinuzzi
Dózsa Báthory Bethlen Bocskai Thököly Rákóczi Bercsényi Esze Ocskay
Esterházy Pálffy Nádasdy Batthyány Zrínyi Frangepán Wesselényi Dobó Mekcsey
Losonczy Szondi Jurisics Apafi Bornemisza Kemény Haller Károlyi Festetics
Széchényi Széchenyi Grassalkovich Mária Terézia Sisi Martinovics Hajnóczy
Eszterházy
Laczkovics Kossuth Táncsics Vasvári Irinyi Bem Görgei Görgey Klapka
Damjanich Perczel Guyon Aulich Nagysándor Knézich Lahner Poeltenberg
Schweidel Dessewffy Lázár Vécsey Leiningen-Westerburg Haynau Jellasics Deák
Eötvös Andrássy Tisza Wekerle Apponyi Bánffy Szapáry Khuen-Héderváry Kun
Horthy Gömbös Teleki Bárdossy Kállay Szálasi Sztójay Darányi Imrédy Rákosi
Gerő Maléter Mindszenty Münnich Kádár Grósz Pozsgay Antall Boross Horn
Orbán Medgyessy Gyurcsány Bajnai Göncz Mádl Sólyom Schmitt Áder Novák
Sulyok Kövér Semjén Szijjártó Rogán Gulyás Matolcsy Pintér Kásler Palkovics
Navracsics Kósa Pokorni Deutsch Tarlós Vitézy Dobrev Mesterházy Kunhalmi
Hadházy Vona Toroczkai Márki-Zay Fekete-Győr Donáth Schiffer Demszky Kuncze
Torgyán Csurka Tölgyessy Ungár Tordai Gyöngyösi Hende Simicskó Rétvári
Hidvéghi Kubatov Habony Tiborcz Simicska Demján Csányi Hernádi Ujhelyi
Lendvai Szili Szalay-Bobrovniczky Bóka Tuzson Hankó Csák Gémesi Botka
Jámbor Lantos Bartus Baranyi Iványi Hiller Gréczy Arató Bodó Niedermüller
Cseh Kocsis-Cake Pelczné Tállai Zsigmond Asztrik Kunigunda Domonkos Pázmány
Prohászka Serédi Apor Ordass Ravasz Tőkés Bosnyák
""".split()

# Writers and poets, old and new.
WRITERS = """
Anonymus Kálti Janus Pannonius Balassi Tinódi Heltai Szenci Pázmány Apáczai
Mikes Faludi Bessenyei Batsányi Kármán Csokonai Kazinczy Kisfaludy
Berzsenyi Kölcsey Vörösmarty Katona Fazekas Petőfi Arany Tompa Jókai Madách
Eötvös Kemény Jósika Vajda Reviczky Komjáthy Gyulai Toldy Mikszáth Gárdonyi
Herczeg Ady Babits Kosztolányi Juhász Karinthy Krúdy Móricz Kaffka Csáth
Tersánszky Kassák Füst Szomory Illyés Radnóti Tamási Wass Nyirő Márai Szerb
Hamvas Weöres Pilinszky Nemes Örkény Mándy Ottlik Mészöly Sánta Fejes Déry
Rejtő Kertész Esterházy Nádas Krasznahorkai Spiró Závada Dragomán Bodor
Kukorelly Tandori Petri Oravecz Rakovszky Grecsó Térey Darvasi Háy Garaczi
Konrád Csoóri Kormos Kányádi Sütő Lászlóffy Dsida Reményik Áprily Kós
Benedek Kodolányi Gelléri Zelk Sarkadi Hunyady Remenyik Tormay Lengyel
Vámos Fejtő Moldova Berkesi Szilvási Jankovics Lackfi Varró Bächer Péterfy
Totth Nyáry Gyurkovics Csukás Lázár Békés Janikovszky Nógrádi Szalay Bartis
Markó Szilágyi Vas Baka Borbély Ágh Szendrey Laborfalvi Lesznai Szécsi
Szabédi
""".split()

# Composers, performers, singers and bands.
MUSIC = """
Erkel Liszt Bartók Kodály Dohnányi Weiner Lajtha Ligeti Kurtág Eötvös Lehár
Kálmán Jacobi Huszka Kacsóh Goldmark Hubay Reményi Joachim Doráti Solti
Ormandy Reiner Szell Fricsay Ferencsik Fischer Kocsis Ránki Schiff Vásáry
Cziffra Anda Starker Perényi Kelemen Baráti Rost Miklósa Vashegyi Keller
Bogányi Jandó Várjon Bozay Durkó Szokolay Petrovics Vujicsics Sebestyén
Halmos Kallós Bródy Koncz Zorán Presser Demjén Cserháti Szörényi Kóbor
Benkő Hobo Tátrai Somló Zalatnay Zséda Rúzsa Pápai Wolf Majka Lovasi Ákos
Pataky Szécsi Vikidál Mező Gerendás Kovácsovics Bíró Palya Frenák Lajkó
Snétberger Omega Illés Metró Neoton Edda Bikini Quimby Kispál Tankcsapda
Kowalsky Muzsikás Csík Parno Graszt Piramis Karthágó Korál Generál Fonográf
Bojtorján Skorpió
""".split()

# Painters, sculptors, architects, photographers and designers.
ART = """
Mányoki Markó Barabás Zichy Madarász Székely Benczúr Lotz Than Munkácsy
Paál Szinyei Mednyánszky Feszty Csontváry Kosztka Rippl-Rónai Ferenczy
Czóbel Egry Derkovits Vaszary Koszta Tornyai Aba-Novák Vasarely Moholy-Nagy
Barcsay Kondor Bernáth Szőnyi Borsos Medgyessy Izsó Stróbl Fadrusz Zala
Kisfaludi Strobl Pátzay Kátai Ybl Steindl Lechner Hauszmann Alpár Pollack
Hild Feszl Schulek Lajta Kós Makovecz Medgyaszay Komor Jakab Baumgarten
Zsolnay Róth Capa Kertész Moholy Breuer Kepes Schaár Vilt Amerigo Bak
Hantai Keserü Gyarmathy Fajó Konok Jankovics
""".split()

# Scientists, physicians, inventors, explorers and scholars.
SCIENCE = """
Bolyai Jedlik Semmelweis Irinyi Kandó Bláthy Déri Zipernowsky Puskás Bánki
Csonka Galamb Jendrassik Kempelen Segner Hell Petzval Goldmark Mihály
Tihanyi Selényi Heller Forgó Neumann Teller Szilárd Wigner Kármán Gábor Bay
Hevesy Bárány Szent-Györgyi Békésy Harsányi Oláh Hershko Karikó Krausz
Lénárd Zsigmondy Polányi Fejér Riesz Haar Kőnig Pólya Szegő Rényi Erdős
Turán Lovász Szemerédi Laczkovich Bollobás Kalmár Kürschák Selye Korányi
Hőgyes Apáthy Herman Xántus Kitaibel Kőrösi Csoma Vámbéry Reguly Almásy
Stein Lóczy Cholnoky Hunfalvy Budenz Munkácsi Rubik Simonyi Kemény Kürti
Kálmán Eötvös Marx Freund Ferenczi Hermann Szondi Mérei Ranschburg Popper
Vekerdy Bagdy Kaposi Pungor Náray-Szabó Zemplén Than Wartha Winkler Fonó
Egri Buday Csapody Szalay
""".split()

# Actors, directors, film and television people.
STAGE_AND_SCREEN = """
Jászai Blaha Déryné Latabár Kabos Csortos Jávor Karády Somlay Major Gábor
Sinkovits Darvas Latinovits Ruttkai Bessenyei Mensáros Básti Tolnay Páger
Psota Törőcsik Bujtor Garas Kern Haumann Koltai Gálvölgyi Bodrogi Alfonzó
Agárdi Kállai Márkus Tordy Halász Udvaros Cserhalmi Eperjes Mácsai
Gyabronka Csuja Szervét Stohl Mucsi Scherer Hajduk Kulka Alföldi Pindroch
Kaszás Gálffi Fábri Jancsó Makk Gaál Huszárik Sára Mészáros Bacsó Máriássy
Zsigmond Kósa Tarr Enyedi Fliegauf Mundruczó Nemes Jeles Hajdu Pálfi Gothár
Gárdos Bódy Kertész Korda Lugosi Vidnyánszky Ascher Zsótér Schilling
Bagossy Tímár Fábry Friderikusz Vujity Vitray Szepesi Knézy Baló Kudlik
Bajor Sztankay Ónodi Gryllus Bálint Kepes Rajhona Avar Benedek Hernádi
Oszter Huszti Kútvölgyi Cseke Dörner Balkay Bánsági Béres Hegedűs Mádl
Karinthy Koncz
""".split()

# Athletes, coaches and people of sport.
SPORT = """
Puskás Kocsis Hidegkuti Bozsik Grosics Czibor Lóránt Lantos Buzánszky
Zakariás Budai Bene Dunai Fazekas Nyilasi Törőcsik Détári Kiprich Lipcsei
Dzsudzsák Szalai Gera Juhász Szoboszlai Sallai Orbán Kerkez Schäfer Nego
Kleinheisler Fiola Kalmár Bolla Lang Dibusz Gulácsi Sebes Baróti Mezey
Lakat Zsengellér Sárosi Schlosser Hajós Csik Széchy Gyarmati Egerszegi
Darnyi Güttler Rózsa Czene Cseh Gyurta Hosszú Kapás Milák Rasovszky Kós
Burián Telegdy Kenderesi Verrasztó Wladár Risztov Jakabos Kozák Janics
Vereckei Storcz Kammerer Kökény Vajda Csipes Kárász Kopasz Kolonics
Gerevich Kárpáti Elek Fuchs Pézsa Kamuti Nébald Bujdosó Szilágyi Decsi
Szatmári Gémesi Mohamed Boczkó Siklósi Rédli Muhari Faragó Benedek Kásás
Biros Szécsi Steinmetz Madaras Fodor Vári Kemény Märcz Manhercz Vigvári
Balczó Borkai Csollány Berki Keleti Fucsovics Babos Taróczy Szávay Marozsán
Polgár Lékó Portisch Maróczy Rapport Liu Knoch Burján Jászapáti Iharos
Tábori Rózsavölgyi Zsivótzky Pars Annus Kővágó Baji Halász Valter Erdei
Lőrincz Bácsi Majoros Módos Ungvári Csernoviczki Karakas Igaly Major Péni
Sidi Fábián Martinek Marosi Kasza Görbicz Mocsai Pálinger Kovacsics Bíró
Ónodi Jánosi Gyenesei Baumgartner Hamar Szokolai Rossi Dárdai Gellei Bölöni
Mészöly Csank Garami Egervári Lothar Lucescu Gálhidi Szivós Pásztor Schmitt
Kulcsár Gyulay Weisz Tomcsányi Cseri
""".split()

# Common Hungarian surnames, beyond those of foreign_vocabulary.py.
SURNAMES = """
Ács Adorján Ágoston Almási Andó Antal Apró Aradi Arany Árvai Bácsi Bagi
Bajor Bakonyi Baksa Balázsi Bali Balla Ballai Bán Bánfalvi Bánki Bánóczi
Baranyai Barabás Baráth Barát Barcza Bárdos Bari Barta Bartók Bata Bátori
Bazsó Béki Belányi Benke Bencsik Benedek Benkő Bérces Berecz Berényi Beke
Bertók Besenyei Bicskei Biczó Biró Blaskó Bócsi Bodor Bogár Bognár Bokor
Bolla Borbás Borsos Bozóki Bozsó Bölcskei Bordás Budavári Czakó Cseh
Csepregi Cserepes Cserháti Csermely Csiszár Csizmár Csóka Csonka Csontos
Csorba Csuka Cziráki Czirják Dakó Dancs Danó Deli Demeter Dobó Dombi
Domokos Dorogi Dóczi Dömötör Döbrentei Dudás Dudok Duka Egri Éles Elekes
Erdei Erdős Erős Esze Faludi Farkas Fáy Fazekas Fehérvári Fejes Fenyvesi
Fenyő Ferencz Fábián Fodor Forgács Földesi Földi Fónagy Fórián Frank Füzesi
Gaál Gajdos Galambos Gáll Gáspár Gazdag Gelencsér Gere Gergely Gombár
Gombkötő Gönczi Gulácsi Gulyás Gyarmati Győri Gyöngyösi Györgyi Hadnagy
Hajas Hajdú Halmi Hajnal Halmos Haraszti Hartai Havasi Hegyes Hegyi Herczeg
Hermán Hevesi Hódi Hollósi Holló Horányi Hornyák Hortobágyi Horváti Huber
Hudák Hunyadi Ignácz Illyés Ivánka Jakus Jancsó Jánosi Jávor Jenei Jobbágy
Józsa Juhos Kaczor Kalocsai Kalmár Kántor Karácsonyi Kardos Kárpáti Kasza
Katona Kecskés Kelemen Kemény Kenyeres Keresztes Keresztesi Kertai Kis
Kocsár Kolozsvári Komáromi Koncz Kondor Kónya Kopasz Korom Kormos Kovácsics
Kozma Kökény Köles Kőrösi Kővári Kun Kurucz Kutasi Laczkó Lakatos Lakos
Lantos Lengyel Lévai Liptai Lőrincz Lukács Lukácsi Madarász Majoros Makai
Máriás Márkus Márton Matuz Medve Mezei Mezősi Mihók Miskolczi Mohácsi
Molnár Morvai Nádasdi Nádor Nagy Nemes Novák Nyári Nyitrai Ódor Orbán Oláh
Orosz Osváth Ónodi Pálinkás Pap Pásztor Pataki Perényi Pethő Petrovics
Pócsik Pongrácz Pozsgai Pölöskei Puskás Rácz Radics Rajki Rákos Réti Rigó
Rozsnyai Rózsa Sárai Sárközi Sebők Seres Simon Sipos Sólyom Somlai Somogyi
Soós Szabados Szalai Szalontai Szántó Szarka Szász Szatmári Szekeres Szemes
Szendrei Szentes Szénási Szép Szigeti Szikora Szilágyi Szirmai Szita
Szoboszlai Szombathelyi Szőke Szőts Szűts Takács Tamási Tánczos Tar Tarján
Tasi Tihanyi Tímár Tokaji Tolnai Tornyai Tóth Tőzsér Török Tüske Ujvári
Ungvári Vadász Vágó Vajda Valkó Vámos Vámosi Varró Varsányi Vass Vasvári
Vékony Veres Vértes Vida Vig Vigh Vincze Virág Virágh Vitéz Vízi Vörös
Zágoni Zámbó Zentai Zsoldos Zsolnai Bogdán Hrúz Konkoly Konkoly-Thege
Barna Bánk Csikós Dankó Földes Gombos Győrfi Keszler Kollár Lenkey Lovas Marton
Toldi
Végh Sáfrán Szőllősi Gyuris Bókay Csáki Csernák Héjjas Kószó Mayer Mikó Páli
Pócs Szalóki Szente Turóczi Vermes Vizi Mogyorósi Tarnai Czeglédi Csapó Csató
Dancsó Dékány Duró Érsek Fésűs Gubicza Halmai Hámori Kanyó Kerekes Magyari
Makra Nyerges Ocskó Orsós Ötvös Patkó Pék Rab Radnai Rónai Rozs Rusz Sós
Szántai Szikszai Tallósi Tasnádi Tatár Tornyos Tölgyesi Vadas Vecsei Vitányi
Buzás Dóka Gazsó Horog Kakas Kecskeméti Kerényi Koós Kostyál Kovách Lipták
Mike Mohos Nagygyörgy Nyikos Pallagi Pozsár Ráday Rajnai Sárkány Simó Sinka
Szabolcsi Szakál Szegedi Szomor Szuromi Vég Zágon Zombori Zsidó Zsiga
""".split()

# Given names that the name-day calendar lacks: newer and rarer Hungarian
# ones, pet names, and foreign given names common in Hungarian text. Each
# is read as written and takes the endings of its shape (Johnnal, Elont).
GIVEN_NAMES = """
Zalán Bendegúz Hunor Magor Koppány Kolos Zente Nimród Vajk Bulcsú Dorián
Ármin Benett Bence Noel Olivér Zsombor Barnabás Szabolcs Kende Ajtony
Levente Botond Marcell Dominik Kristóf Krisztofer Nikolasz Alex Adrián
Zétény Boldizsár Benedek Médea Boglárka Luca Hanna Zoé Nóra Léna Lara Lia
Liliána Kamilla Jázmin Kíra Dorka Panna Fanni Villő Zselyke Csenge Réka
Emese Vivien Viktória Szonja Petra Nikoletta Fruzsina Bettina Dzsenifer
Jennifer Ramóna Dalma Alíz Lujza Janka Dorina Eliza Hédi Ilka Juci Kata
Klári Manci Marika Mari Pötyi Rozi Sári Teri Zsófi Évi Ancsa Bori Gergő
Bandi Dani Feri Gyuri Jancsi Jóska Laci Misi Peti Pisti Sanyi Tibi Tomi
Zoli Matyi Gazsi Karcsi Lali Józsi Imi Öcsi Bazsi Robi Marci Ricsi Vili
Viki Zsuzsi Andris Gabi Ági Bözsi Erzsi Ica Ili Jutka Kati Erika Marcsi
Orsi Pali Palkó Szilvi Tündi John Michael David Mark Peter Robert Bill Tom
Tim Jim Ben Sam Donald Kamala Hillary Angela Olaf Emmanuel Ursula Jens Elon
Jeff Vlagyimir Volodimir Dmitrij Mihail Borisz Alekszej Alekszandr Jurij
Nyikita Leonyid Anatolij Andrej Szergej Igor Oleg Viktor Jevgenyij Vaszilij
Pjotr Fjodor Lev Grigorij Vitalij Vagyim Arszenyij Julija Szvetlana Natalja
Tatjana Olga Anasztázia Recep Tayyip Kim Giorgia Giuseppe Giovanni
Sergio Mario Matteo Silvio Karl Ludwig Wolfgang Johann Sebastian Helmut
Gerhard Frank Walter Konrad Wilhelm William Winston Franklin Abraham Martin
Nelson Isaac Pablo Vincent Salvador Frida Diego Lionel Cristiano Kylian
Erling Novak Rafael Roger Serena Usain Tiger Taylor Mick Ringo Madonna
Luciano Plácido Ariana Leonardo Brad Angelina Meryl Stephen Carl Albert
Alfred Sigmund Gustav Antonio Fernando Carlos Juan Luis Miguel Pedro
Ronaldo Lothar Jürgen Pep Carlo José Xavi Andrés Luka Kevin Harry Lando
Barack Vladimir Benjamin Bibi Narendra Justin Keir Rishi Theresa Margaret
Gordon Ion Traian Klaus Aleksandar Andrzej Mateusz Zuzana Petr Miloš Milan
Aleksander Alexander Stefan Marek Nikola Marko Filip Sven Paolo Marco
Francesco Alessandro Roberto Lotti Natasa Szofia Hubert Katinka Jolika Ilonka Erzsike Zsuzsika Évike Annus
Böske Rozika Terike Gizi Klárika Jancsika Pistike Lacika Ferike Gyurika
Petike Danika Samu Palika Misike Bandika Marcika Bencike Gergőke
""".split()

# People of the world known by a Hungarian spelling or one read as
# written, which take the endings directly (Sztálinnal, Einsteint,
# Trumpot, Putyinnal, Zelenszkijjel).
WORLD = """
Sztálin Lenin Trockij Napóleon Marx Engels Hitler Mussolini Churchill
Roosevelt Caesar Krisztus Jézus Mohamed Buddha Allah Mozart
Beethoven Haydn Schubert Schumann Chopin Verdi Wagner Handel Händel Vivaldi
Puccini Rossini Berlioz Mahler Dvořák Smetana Grieg Stravinsky Goethe
Schiller Heine Dante Homérosz Platón Arisztotelész Szókratész Püthagorasz
Arkhimédész Eukleidész Hérodotosz Cicero Seneca Dzsingisz Timur
Szulejmán Mehmed Newton Einstein Darwin Galilei Galileo Kopernikusz Kepler
Pascal Euler Maxwell Edison Tesla Nobel Freud Jung Pavlov Bohr Heisenberg
Schrödinger Fermi Oppenheimer Hawking Turing Picasso Leonardo Michelangelo
Raffaello Rembrandt Dürer Botticelli Tiziano Caravaggio Goya Klimt Dalí
Kafka Tolsztoj Dosztojevszkij Puskin Csehov Gogol Turgenyev Lermontov
Bulgakov Nabokov Paszternak Szolzsenyicin Jeszenyin Majakovszkij Ahmatova
Cvetajeva Gorkij Csajkovszkij Sosztakovics Prokofjev Rahmanyinov
Sztravinszkij Muszorgszkij Rimszkij-Korszakov Borogyin Glinka Gagarin
Tyereskova Mengyelejev Lomonoszov Tarkovszkij Ejzenstejn Raszputyin Putyin
Zelenszkij Medvegyev Lavrov Navalnij Sojgu Peszkov Misusztyin Prigozsin
Kadirov Lukasenko Janukovics Porosenko Timosenko Klicsko Sevcsenko Kuleba
Zaluzsnij Szirszkij Jermak Szibiha Hruscsov Brezsnyev Andropov Csernyenko
Gorbacsov Jelcin Molotov Berija Zsukov Kutuzov Szuvorov Romanov Rurik
Vlagyimir Jaroszlav Merkel Schröder Kohl Adenauer Brandt
Steinmeier Macron Sarkozy Pen Bardella Meloni Draghi Berlusconi Renzi Conte
Mattarella Salvini Trump Biden Obama Clinton Reagan Nixon Carter Lincoln
Jefferson Rubio Musk Zuckerberg Pelosi Blinken Kerry Netanjahu Herzog
Erdogan Aliyev Pasinján Lula Bolsonaro Milei Modi Gandhi Nehru Mandela
Castro Guevara Perón Hszi Csin-ping Kim Dzsongun Csou Teng Szun Abe Kishida Ishiba
Johnson Sunak Starmer Cameron Blair Thatcher Stoltenberg Rutte Leyen Michel
Costa Borrell Metsola Juncker Tusk Kaczyński Kaczynski Duda Morawiecki
Nawrocki Fico Pellegrini Čaputová Babiš Fiala Pavel Vučić Dodik Plenković
Janša Ciolacu Ponta Ceausescu Tito Milošević Kolinda Radev Ciprasz
Papandreu Nehammer Van Bellen Schallenberg Ratzinger
Wojtyła Messi Ronaldo Mbappé Haaland Neymar Pelé Maradona Cruyff
Beckenbauer Müller Platini Klopp Guardiola Ancelotti Ferguson Salah Federer
Nadal Djokovic Đoković Sinner Bolt Ledecky Jordan Hamilton Verstappen
Schumacher Senna Alonso Vettel Räikkönen Button Prost Lauda Armstrong
Pogačar Presley Lennon McCartney Jagger Dylan Jackson Madonna Sinatra
Mercury Cobain Swift Beyoncé Rihanna Eminem Pavarotti Domingo Bernstein
Karajan Toscanini Chaplin Spielberg Tarantino Coppola Fellini Bergman
Kurosawa Eastwood DiCaprio Pitt Streep Depp Clooney Hepburn Brando
Nicholson Orwell Tolkien Rowling Twain Hugo Zola Proust Lorca Neruda
Murakami Kundera Havel Mann Hesse Brecht Rilke Kleist Grimm Andersen Ibsen
Strindberg Lindgren Stendhal Kipling Beckett Byron Shelley Milton Chaucer
Austen Woolf Steinbeck Faulkner Salinger Ginsberg Bukowski Agatha Conan
Whitman Kolumbusz Magellán Vasco Cook Amundsen Scott Marco Polo Gutenberg
Luther Kálvin Zwingli Savonarola Borgia Medici Machiavelli Kant Hegel
Nietzsche Schopenhauer Spinoza Wittgenstein Heidegger Husserl Popper
Russell Chomsky Kleopátra Hannibál Néró Ford
Rockefeller Pulitzer Zeppelin Diesel Daimler Benz Ferrari Lamborghini
Bugatti Ducati Armani Gucci Prada Ravel Emerson Eliot Kennedy Disney Scholz
Merz Bach Boccaccio Petrarca Gershwin Vermeer Kandinszkij Chagall Warhol
Mondrian Hockney Banksy Lewandowski Modric Bellingham Benzema Shakira Buffett
Schiele Munch Miró Modigliani Kahlo Rothko Weber Yamal
Sabalenka Swiatek Evenepoel Sheeran Bieber Gosling Piastri Georgieva
Zendaya Murphy Bergoglio Metallica Queen
Bruckner Offenbach Elgar Holst Britten Webern Hindemith Weill Skrjabin Copland
Penderecki Szymanowski Górecki Piazzolla Masaccio Donatello Bernini Hals
Brueghel Holbein Cranach Hogarth Sisley Kokoschka Ensor Malevics Pollock
Lichtenstein Koons Hirst Abramović Kusama Gaudí Niemeyer Gehry Calatrava
Szophoklész Arisztophanész Hölderlin Novalis Thackeray Huxley Ishiguro McEwan
Ionesco Musil Böll Zweig Roth Handke Hašek Miłosz Szymborska Lem Andrić Pamuk
Cortázar Llosa Saramago Pessoa Eco Calvino Pirandello Ferrante Franzen Grisham
Simenon Kawabata Mishima Achebe Augustinus Schelling Derrida Arendt Adorno
Lévinas Rawls Harari Erikson Brahe Huygens Hilbert Noether Poincaré Lister
Jenner Fleming Rutherford Dirac Feynman Higgs Marconi Lamarck Watson Crick
Dawkins Goodall Loyola Augustus Nero Bismarck Salazar Eisenhower Guterres
Modrić Griezmann Kroos Neuer Beckham Rooney Ibrahimović Iniesta Casillas Pirlo
Maldini Eusébio Figo Wenger Simeone Tuchel Nagelsmann Flick Murray Zverev
Gauff Bryant Jokić Dončić Wembanyama Sainz Merckx Biles Bubka Isinbajeva
Kipchoge Duplantis Warholm Ohtani Springsteen Eilish Lipa Coldplay Nirvana
Bocelli Netrebko Kaufmann Sorrentino Wajda Kieślowski Polański Almodóvar
Haneke Lanthimos Wenders Ozon Newman Hoffman Affleck Winslet Cumberbatch Waltz
Bardem Bellucci Benigni Willy Jakob Gerwig Lecornu Hathaway Kolletschka Hebra Rokitansky Fryderyk Henri Edgar Edvard Ernest
Virginia Franz Thomas Bertolt Rainer Umberto Italo Gabriel Jorge Haruki Orhan
Salman Václav Bohumil Jaroslav Niels Werner Erwin Enrico Richard Alan Marie
Louis Gregor Ivan Theodore Dwight Ronald Mahatma Zlatan Toni Manuel Johan Andy
Jannik Iga Aryna Coco Venus Maria Simone Katie LeBron Kobe Tadej Jonas Remco
Chris Eddy Nadia Sergej Jelena Eliud Armand Karsten Shohei Elton Amy Dua Lady
Krzysztof Roman Yorgos Wim Dustin Benedict Christoph Javier Monica Johnny Matt
Ryan Julia Natalie Scarlett Margot Anthony Gary Penélope Alain Jean-Paul
Gérard Léa Sophia Marcello
Quentin Julius Greta Sherlock Christopher Jessica Ashley Amanda Brian Jason
Eric Steven Joshua Jacob Tyler Brandon Aaron Adam Nathan Zachary Sean Patrick
Ethan Noah Liam Oliver Lucas Mason Logan Henry Owen Elijah Aiden Caleb Connor
Hunter Austin Evan Ian Gavin Jayden Trevor Colin Dennis Douglas Gregory
Jeffrey Keith Kenneth Larry Raymond Roy Terry Bobby Craig Earl Fred Gerald
Glen Harold Howard Jerry Jimmy Leonard Marvin Melvin Norman Philip Phillip
Ralph Randy Samuel Stanley Todd Travis Vernon Warren Emily Madison Olivia
Isabella Ava Mia Abigail Samantha Sarah Elizabeth Alexis Hailey Lily Addison
Brianna Kayla Lauren Megan Rachel Hannah Victoria Alyssa Kimberly Melissa
Nancy Patricia Rebecca Sandra Susan Betty Carol Deborah Donna Dorothy Helen
Karen Kathleen Lisa Mary Pamela Ruth Sharon Shirley Janet Judy Kelly Cynthia
Heather Tiffany Crystal Amber Britney Whitney Courtney Chelsea Lindsay Kristen
Erin Meghan Harper Evelyn Aria Luna Layla Zoey Nora Hazel Aurora Savannah
Audrey Skylar Paisley Everly Genesis Kinsley Allison Maya Madelyn Serenity
Aubrey Violet Willow Lucy Eleanor Riley Hans Dieter Günter Günther Horst Uwe
Jörg Manfred Rolf Rüdiger Ulrich Wolfram Heinz Karlheinz Lutz Matthias Tobias
Florian Maximilian Moritz Lukas Niklas Leon Finn Elias Felix Jan Philipp
Johannes Julian Fabian Marcel Benedikt Annalena Sabine Monika Gabriele Renate
Brigitte Heike Birgit Anja Katrin Steffi Jutta Sigrid Gudrun Hildegard Gertrud
Ilse Lieselotte Franziska Lena Leonie Sophie Mila Emilia Clara Frieda Lotte
Luigi Angelo Vincenzo Pietro Salvatore Franco Domenico Bruno Michele Giorgio
Aldo Stefano Fabio Lorenzo Riccardo Davide Federico Gianluigi Gianni Enzo Dino
Romano Giulia Chiara Francesca Federica Sara Valentina Alessia Elisa Elena
Silvia Paola Roberta Donatella Gianna Rosa Lucia Teresa Carla Sofia Ginevra
Beatrice Ludovica Elisabetta Francisco Jesús Ángel Alejandro Alberto Raúl
Álvaro Enrique Ramón Vicente Joaquín Santiago Mateo Martín Gonzalo Rubén Óscar
Ignacio Emilio Guillermo María Carmen Josefa Isabel Dolores Pilar Rosario
Mercedes Cristina Lucía Marta Raquel Beatriz Rocío Nuria Inmaculada Ana
Montserrat Alba Noelia Irene Claudia Sofía Valeria Daniela Camila Gabriela
Ximena Guadalupe Salma Evita Eva Juana Luisa Leticia Lourdes Luís Tiago Rui
Nuno Sérgio Ricardo Vítor Paulo André Gonçalo Bernardo Diogo Rodrigo Piotr
Tomasz Paweł Marcin Michał Grzegorz Józef Łukasz Zbigniew Jerzy Tadeusz
Dariusz Mariusz Wojciech Ryszard Jakub Kazimierz Rafał Jacek Janusz Mirosław
Maciej Sławomir Jarosław Kamil Wiesław Władysław Lech Bronisław Beata
Agnieszka Małgorzata Joanna Katarzyna Ewa Magdalena Elżbieta Krystyna Zofia
Halina Irena Aleksandra Dorota Jadwiga Wanda Iwona Jiří Josef Miroslav Zdeněk
Vladimír Ladislav Stanislav Karel Tomáš Lukáš Ondřej Vojtěch Matěj Radek Lenka
Jana Hana Věra Kateřina Markéta Tereza Eliška Michaela Ivana Juraj Ľubomír
Štefan Matúš Marián Miroslava Dušan Dragan Zoran Goran Milorad Nenad Slobodan
Vuk Dejan Željko Ivica Ante Tomislav Zdravko Branimir Vesna Dragana Milica
Ljiljana Snežana Nikos Giorgos Dimitris Kostas Yannis Andreas Stavros Kyriakos
Nikolaos Eleni Katerina Vasilis Georgi Dimitar Boyko Rumen Rosen Todor Zhivko
Gheorghe Vasile Nicolae Mircea Victor Dan Adrian Cătălin Viorica Simona Ioana
Mehmet Mustafa Ahmet Ali Hüseyin Hasan Murat Ömer Osman Yusuf Emre Burak Ayşe
Fatma Emine Hatice Zeynep Elif Merve Selin Ekrem Kemal Bülent Ahmed Mohammed
Muhammad Abdullah Omar Hassan Hussein Khalid Karim Rashid Tariq Yasser Bashar
Saddam Hamad Abdul Fatima Aisha Zahra Yasmin Amira Mariam Yair Yitzhak Shimon
Ariel Moshe Avraham Golda Natan Rahul Rajiv Indira Sonia Priya Vijay Amit
Sanjay Jinping Wang Zhang Chen Mao Deng Shinzo Fumio Yoshihide Shigeru
Naruhito Akihito Hirohito Yoko Akira Hayao Kenji Yuki Kazuo Moon Yoon Lee Park
Jong Jae Nyikolaj Konsztantyin Gennagyij Valerij Artyom Maxim Kirill Ilja
Ruszlan Petro Olekszandr Olekszij Andrij Jevhen Vadim Valentyin Szvjatoszlav
Irina Ljudmila Anasztaszija Jekatyerina Marija Darja Valentyina Galina
Nagyezsda Oxana Olena
""".split()

# People whose names are read otherwise than written or end in a silent
# letter: they take the endings after a hyphen (Shakespeare-rel,
# Rousseau-t, Renault-val).
WORLD_HYPHENATED = """
Shakespeare Lorentz Erlenmeyer Curie Voltaire Rousseau Descartes Montesquieu
Diderot Delacroix Degas Renoir Debussy Rameau Couperin Racine Corneille
Montaigne Rabelais Baudelaire Apollinaire Mitterrand Chirac Hollande Barnier
Bayrou Renault Peugeot Citroën Bordeaux Cousteau Braque Matisse Rodin Daguerre
Becquerel Coubertin Dior Chanel Boucher Gounod Saint-Saëns Boulez Messiaen
Camus Hugo Cheney Rice Pompeo Mattis Romney Kennedy Disney Hemingway Wayne
Bowie Monroe Moore Pierce Blake Wordsworth Yeats Thoreau Joyce Wilde Shaw
Pound Poe Browne Lowe Rowe Hume Locke Klee Lloyd Wright Carnegie Porsche
Versace Bizet Monet Manet Cézanne Gauguin Sartre Rimbaud Verlaine Villon
Balzac Flaubert Dumas Verne Zidane Mourinho Leclerc Pinochet Vance Adele Jolie
Cruise Christie Doyle Hawthorne Livingstone Jeanne Defoe Keats Hobbes Dickens
Gates Jobs Harris Williams James Woods Phelps Hanks Brahms Strauss Gauss
Rubens Sibelius Elvis Callas Carreras Truss Kallas Bush Scorsese Kubrick
Hitchcock Planck Leibniz Kurz Sánchez Alcaraz Márquez Velázquez Borges
Cervantes Kerouac Brontë Zinedine Joe Mike George Steve Jacques Pierre Marine
Nicolas Francois Charles Claude Jean Nicole Freddie Thierry Lewis Max Boris
Jack Amadeus Friedrich Charlie Habeck Baerbock Iohannis Mitsotakis Norris
Vingegaard Coelho Rajoy Bezos Paul Faraday Pasteur Magritte Vuillard Toulouse-Lautrec
 Bonnard Seurat Pissarro Hugues Lautrec Lagarde Villeneuve Drake Kane
Marchand Keane Gainsborough Ingres Courbet Millet Corot Léger Basquiat
Greene Waugh Rushdie Beauvoir Houellebecq Foucault Piaget Maslow Boyle
Coulomb Lagrange Fourier Cauchy Lavoisier Attenborough Froome Winehouse
Beatles Chalamet Seydoux Constable Coleridge Laplace Lovelace Babbage Berkeley
Updike Melville Michelle Jamie Kylie Auguste Billie Bruce Catherine Gustave
Juliette Kate Lance
Kyle Luke Chase Cole Willie Eugene Lawrence Chloe Grace Brooke Katherine
Stephanie Julie Diane Alice Charlotte Penelope Claire Caroline Sadie Philippe
Christophe Frédéric François Laurent Olivier Didier Bernard Christian Daniel
Dominique Éric Sébastien Stéphane Julien Antoine Maxime Mathieu Guillaume Théo
Raphaël Arthur Jules Adrien Benoît Gilles Yves Serge Rémi Sylvain Édouard
Élisabeth Isabelle Sylvie Nathalie Sandrine Valérie Véronique Christine
Aurélie Céline Émilie Camille Chloé Manon Anne Pauline Lucie Élodie
""".split()

# Peoples and languages, in lower case, as nouns and adjectives with the
# -ul/-ül adverb of the language (szlovákul, németül).
PEOPLES = """
magyar német osztrák szlovák román szerb horvát szlovén ukrán ruszin cseh
lengyel orosz olasz spanyol portugál francia angol skót ír walesi brit
holland belga flamand vallon luxemburgi svájci dán svéd norvég finn izlandi
észt lett litván görög török bolgár albán macedón bosnyák montenegrói
koszovói moldáv fehérorosz belarusz grúz örmény azeri kazah üzbég türkmén
kirgiz tádzsik mongol kínai japán koreai vietnami thai indiai pakisztáni
afgán iráni iraki szíriai izraeli palesztin libanoni jordán szaúdi
egyiptomi líbiai tunéziai algériai marokkói nigériai etióp kenyai
amerikai kanadai mexikói brazil argentin chilei perui kolumbiai venezuelai
kubai ausztrál indonéz maláj filippínó zsidó cigány roma székely csángó
sváb szász tót kun jász palóc matyó hun avar kelta római latin germán szláv
arab perzsa héber tatár kozák baszk katalán eszkimó inuit indián
szicíliai bajor porosz tiroli dalmát erdélyi felvidéki délvidéki moldvai
kárpátaljai burgenlandi vend sokác bunyevác rác lipovai izmaelita kurd
pastu hindu szikh maori azték maja inka viking normann frank gót vandál
longobárd trák illír dák etruszk föníciai sumér asszír babiloni hettita
türk kazár besenyő úz szkíta szarmata alán jazig hindi urdu szuahéli
""".split()

HUNGARIANS = (HISTORY_AND_POLITICS + WRITERS + MUSIC + ART + SCIENCE +
              STAGE_AND_SCREEN + SPORT + SURNAMES + GIVEN_NAMES)
