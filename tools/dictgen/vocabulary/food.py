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
"""

ADJECTIVES = """
csomómentes roppanós kiőrlésű gluténmentes laktózmentes cukormentes
adalékmentes vegyszermentes
halas
"""

# Verbs of recipes; the build adds the verbal prefixes (kivajaz,
# megcukroz, bepanírozott).
VERBS = """
bundáz cukroz flambíroz grillez karikáz kavargat keverget lisztez vajaz
marinál mézez nassol
karamellizál krémez szirupoz forrósít
"""
