Pirmi þingsniai.MG
Kritimas þemyn.MG
Pirma virðus, paskui apaèia.MG
Pirmoji bomba.MG
Dinamito galia.MG
Lazeris per visà eilæ.MG
Korka skrenda einant.MG
Tinklas uþ tris.MG
Tortas kvailas kaip batø aulas.MG
Netikras DROMAS.MG
Puodelis alkanas.MG
Jie sugráþta.MG
Laiptai á virðø.MG
Dvi duobës.MG
Tortø virtuvë.MG
Ðachta.MG
Bomba ir laiptai.MG
Kopëèiø labirintas.MG
Ledo urvas.MG
Dinamitas po grindimis.MG
Du puodeliai.MG
Netikrø DROMØ pora.MG
Ilgas koridorius.MG
Puodeliø bokðtas.MG
Poþemis.MG
Tiltai.MG
Sandëlis.MG
Laiptinë.MG
Trys aukðtai.MG
Kasyklos vartai.MG
Du bokðtai.MG
Urvas.MG
Gilus ðulinys.MG
Kepykla.MG
Puodeliø kariuomenë.MG
Pilis.MG
Trys duobës.MG
Sienø labirintas.MG
Aukðtas bokðtas.MG
Ledinë sala.MG
Vienos krypties kelias.MG
Gyvatë.MG
Puodeliø urvai.MG
Didþioji kasykla.MG
Aklavietës.MG
Didysis bokðtas.MG
Poþeminë upë.MG
Labirintas.MG
Tamsioji kasykla.MG
Paskutinis iððûkis.MG
