"""Names of public life that inflect like words: parties, companies,
brands, shops, clubs, media, festivals and landmarks (a Fideszben, a
Telekomnál, a Tescóban, a Fradinak, a Facebookon). Written from knowledge
of Hungarian public life; names.py gives them every case, as persons take
them. Abbreviations in capitals (MÁV, OTP) are in units.py.
"""

# Names read as written, with the endings joined directly.
INFLECTED = """
Fidesz Jobbik Momentum Tisza Párbeszéd Kisgazdapárt Munkáspárt Hazánk
Telekom Yettel Digi Invitel Tesco Spar Interspar Aldi Lidl Auchan
Penny Rossmann Praktiker Decathlon Ikea Richter Gedeon Egis Zwack Törley
Dreher Szentkirályi Pick Herz Bonafarm Mizo Rudi
Sió Szerencsi Fornetti Unicum Zsolnay Ajka
Volán Volánbusz Malév Lufthansa Audi Suzuki Opel Skoda Škoda
Volkswagen Toyota Samsung Microsoft Facebook Instagram
TikTok Twitter Amazon Wikipédia Netflix Telex Origo Mandiner Blikk
Népszava Népszabadság Klubrádió Hungaroring Népstadion Millenáris Müpa
Ludovika Oktogon Astoria Vigadó Citadella Várkert Corvin Hungária
Halászbástya Operaház Bazilika Országház Parlament Kopaszi-gát
Videoton Fradi Loki Dunaferr Bayern Arsenal Inter
Ajax Napoli Benfica Dinamo Partizan Crvena Atlético Celtic
Sziget Ördögkatlan Bánkitó Corvinus Groupama
Uber Wolt Foodora Boeing Nokia Lego Oxfam Gundel
Viber LinkedIn Pinterest Reddit Tinder Booking Revolut PayPal Xiaomi Zara
Fiat Hyundai Pixar Xbox Minecraft Rolex WhatsApp Snapchat
Discord Twitch   Mastodon Alibaba AliExpress Temu Shein Etsy
Zalando Jófogás Vatera Glovo  Trivago Expedia Tripadvisor  Wizzair
Qatar  Huawei Kia Cupra Lada Electrolux Whirlpool Miele Hervis Reebok
Primark Hulu Warner Steam Roblox  Copilot Photoshop Canva Nutella Haribo
 UniCredit Telegram Zoom Threads Messenger Signal Wish Nvidia Motorola
Lenovo Asus Acer Dell Sony Nissan Mazda Dacia Seat Volvo Jeep Lamborghini
Maserati Jaguar Siemens Philips Douglas Adidas Marvel Universal Nintendo
Gemini Excel PowerPoint Outlook Gmail Firefox Safari Fanta Ferrero Heineken
Raiffeisen Erste Visa Mastercard Mol Honvéd Vasas Opus Masterplast Mercedes
Hungarikum Hungaroton Libri Magvető Corvina Partizán   
Szerencsejáték Tippmix Ötöslottó Hatoslottó Vígszínház Trafó Jurányi Átrium
Zeneakadémia Nébih HungaroMet
""".split()

# Names read otherwise than written: they take the endings after a hyphen
# (Greenpeace-szel, Starbucks-ban).
HYPHENATED = """
Greenpeace Starbucks Ryanair Google Apple YouTube iPhone eBay Danone
Fortnite ChatGPT PlayStation Playstation Spotify Airbnb Eurowings Subway SpaceX
BlackRock Berkshire
""".split()

# Lower-case adjectives in -s of parties and clubs, with their endings
# (jobbikos, tiszások, fideszesek).
S_ADJECTIVES = """
fideszes jobbikos momentumos tiszás szadeszes
""".split()

# Fans and members in -ista (fradista, fradisták), with the endings of
# their shape.
ISTA_NOUNS = """
fradista
""".split()
