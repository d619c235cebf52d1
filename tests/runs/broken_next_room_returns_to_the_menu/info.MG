Pirmas.MG
Sugedæs.MG
