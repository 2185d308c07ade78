"""Health and medicine: specialists and their fields, conditions, tests and
treatments."""

NOUNS = """
fizioterapeuta fizioterápia pszichoterapeuta terapeuta gézlap inzulin
inzulinrezisztencia mammográfia urológia urológus ortopédus
traumatológus endokrinológus gasztroenterológus gasztroenterológia
pulmonológus tüdőgyógyász allergológus allergológia immunológus
hematológus hematológia nefrológus nefrológia addiktológus addiktológia
szakpszichológus dietetikus homeopátia fürdőkúra probiotikum trombózis
laktózérzékenység gluténérzékenység fáradékonyság fülfájás oltópont
pollenallergia érkatasztrófa vércukorszint várandósság nőgyógyászat
apnoé prosztatarák vashiány ülőmunka
inhalátor opiát injekcióstű rovarölő
aneszteziológia anesztézia aritmia dermatológia dermatológus diabetológia
diabetológus endémia epidémia pandémia fitoterápia fülészet hipotónia
immunizáció vakcináció kontaktkutatás logopédia neonatológia reumatológia
tachikardia természetgyógyász
"""

ADJECTIVES = """
fájdalommentes tünetmentes vényköteles
receptköteles
"""

VERBS = """
gyógytornázik
tüsszög
"""
