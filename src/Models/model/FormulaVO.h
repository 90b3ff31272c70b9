#pragma once
// A formula that makes an article from materials, and one material line of it.
// Each line attaches the local definition of its material, and the formula that
// of its product once its materials are read (none for ids the local database
// does not know).

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define FORMULA_MATERIAL_VO_FIELDS(F)     \
    F(Int, Id, "id")                      \
    F(Int, FormulaId, "formulaId")        \
    F(Int, MaterialId, "materialId")      \
    F(Definition, Material, "materialId") \
    F(Int, Amount, "amount")              \
    F(Int, Index, "index")

class FormulaMaterialVO : public JsonObject {
    JSON_RECORD(FormulaMaterialVO, JsonObject, FORMULA_MATERIAL_VO_FIELDS)
};

// `probabilily` is the chance of success.
#define FORMULA_VO_FIELDS(F)                              \
    F(Int, FormulaId, "formulaId")                        \
    F(Int, ProductId, "productId")                        \
    F(Definition, Product, "productId")                   \
    F(Int, Amount, "amount")                              \
    F(Records<FormulaMaterialVO>, Materials, "materials") \
    F(Int, MoneyCost, "moneyCost")                        \
    F(Int, InsuranceCost, "insuranceCost")                \
    F(Float, Probabilily, "probabilily")

class FormulaVO : public JsonObject {
    JSON_RECORD(FormulaVO, JsonObject, FORMULA_VO_FIELDS)
};
