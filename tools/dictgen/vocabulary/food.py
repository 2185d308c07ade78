"""Food and cooking: dishes, ingredients, kitchen tools, eating places and
the verbs of recipes."""

NOUNS = """
egytálétel harapnivaló nasi sóbevitel beigli bejgli kürtőskalács
piskótatekercs linzer kuszkusz bulgur panír tokány sertéskaraj
oldalas csirkemell húsleveskocka leveskocka tormakrém muffinforma őzgerinc
kifőzde bisztró vegán csalamádé zakuszka pesztó
babgulyás borlista flódni főcukrász gesztenyepüré halétel hekk karaj
kelesztőtál krumplifőzelék lebbencs levesbetét meggyleves paradicsompüré
rizottó szegfűbors süllő zserbó étcsokoládé
szusi tofu grépfrút dresszing almalé házipálinka
csusza sajtár derelye lom tarhonya szilvásgombóc finomliszt rozsliszt
szójatej tahini tócsni dobostorta rigójancsi aprósütemény gofri tortilla
paella sushi ramen wok halfilé majonéz chiliszósz szójaszósz szezámmag
dióbél kesudió makadámia narancshéj citromhéj pektin vaníliáscukor
mascarpone ricotta parmezán trappista feta gorgonzola avokádó papaja
maracuja licsi kumkvát édeskömény salotta patisszon tárkony
lestyán kardamom kuglófforma fóliázás spatula kézimixer gofrisütő mérőkanál
pita
"""

ADJECTIVES = """
csomómentes roppanós kiőrlésű gluténmentes laktózmentes cukormentes
adalékmentes vegyszermentes
halas
kotyogós késhegynyi maréknyi
mócsingos faggyús tápanyagdús vitamindús rostdús szénhidrátszegény
kalóriaszegény
"""

# Verbs of recipes; the build adds the verbal prefixes (kivajaz,
# megcukroz, bepanírozott).
VERBS = """
bundáz cukroz flambíroz grillez karikáz kavargat keverget lisztez vajaz
marinál mézez nassol
karamellizál krémez szirupoz forrósít
passzíroz turmixol pürésít habosít porcióz
"""
