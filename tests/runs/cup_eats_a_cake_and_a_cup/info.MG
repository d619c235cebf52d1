Puodukai.MG
