"""Encyclopedia articles: history, nature, biology, geology and religion."""

NOUNS = """
várispán csalogány gyertyán teknős kőzetlemez
ősmaradvány
obszidián magma tanúhegy
csiperke laskagomba őzlábgomba jegenyefenyő krókusz margaréta százszorszép
dámvad cickány szürkegém bakcsó bölömbika egerészölyv vércse kerecsen
rétisas uhu sarlósfecske tengelic zöldike csicsörke gyurgyalag kárász
poszméh pollen
tápoldat mulcs szemzés
"""

ADJECTIVES = """
őshonos
"""

VERBS = """
csatázik
penészedik málladozik mállik szikkad aranylik porosodik rothad korhad barnul
feketedik kékül lilul homályosodik
"""
