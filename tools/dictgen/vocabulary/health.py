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
porckorongsérv gerincsérv sérv prediabétesz
metformin sztatin
trigliceridszint vérzsír koszorúér aranyér verőér gyűjtőér hajszálér
cöliákia laktózintolerancia akné limfóma oszteoporózis artritisz artrózis
lumbágó rosszullét fogínygyulladás protézis diszlexia antidepresszáns
ibuprofen ibuprofén paracetamol amoxicillin gél géz táppénz altatás
propolisz cink ösztrogén tesztoszteron kortizol dopamin rüh hepatitisz
vizesedés pacemaker sztent katéter koronarográfia endoszkópia biopszia mióma
endometriózis hasüreg bordaív vakbél nyombél vékonybél vastagbél végbél
hormonrendszer antioxidáns flavonoid generikum toxin rehidratálás stimulátor
"""

ADJECTIVES = """
fájdalommentes tünetmentes vényköteles
receptköteles
policisztás
köhögős fáradékony
"""

VERBS = """
gyógytornázik
tüsszög
"""
